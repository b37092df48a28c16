/*
 * Checks the program as a whole: starting on damaged, outdated, locked or write-protected folders,
 * handling faults while it runs, and keeping settings across runs. Most start tests follow one
 * path: quit, alter a file, note the contents of the folder, try to restart, read the messages,
 * quit again and compare the folder with the note. The quit comes first because the running
 * program holds the folder. Tests of faults change the tables through shell().run, which undoes
 * and reports a change that fails.
 */
#include "platform/base/files.h"
#include "platform/tables/loose_table.h"
#include "support/header_edit.h"
#include "support/printers.h"
#include "support/write_protection.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/support/forms/test_program.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

struct WholeProgram : testing::Test, TestProgram {};

struct DemoProgram : testing::Test, TestProgram {
    DemoProgram() : TestProgram(FolderContent::Demo) {}
};

/// A wire catalogue from before the permissible current was added.
struct OldWire {
    QString name;
    // With the name as its one column, a file made from this type lacks the other columns that the
    // program expects in the catalogue.
    void declare(Columns& list) const { TEXT_COLUMNS(list, 12, name); }
};

/// A window that stores a section when it closes, as a scheme editor does.
struct Editor : Form {
    Editor(Shell& shell, Tables& target) : Form(shell, "Схема"), tables(target) {}
    // The section gets no feeder key, so it is an orphan as soon as it is stored.
    void onClose() override { tables.uch_fid.append(wire(0, 1)); }
    Tables& tables;
};

TEST_F(WholeProgram, RefusesAnOutdatedFolderUnchanged) {
    quit();
    replaceFile(path() + "/kat_lin.dbf", tableFileOf<OldWire>({}));
    const auto before = filesOf(path());

    EXPECT_FALSE(restart());
    EXPECT_THAT(user().messages, ElementsAre("Cтруктура базы данных неактуальна!\n"
                                             "Необходимо обновить структуру cогласно п. 3.4 Руководства"));
    quit();
    // Compared inside EXPECT_TRUE rather than with EXPECT_EQ, so that a failure does not print the
    // contents of whole files.
    EXPECT_TRUE(filesOf(path()) == before);
}

/// One flipped bit in a key column's name once made a start drop every section as an orphan.
TEST_F(DemoProgram, RefusesADamagedTableAndChangesNoFile) {
    quit();
    // Each entry names a table, one change to its header and the text expected in the refusal.
    // Renaming NAME to "nzp" counts as a second NZP, so column names are compared without regard
    // to case.
    expectRefusals(
        path(),
        {{"uch_fid", [](const HeaderEdit& h) { return h.renamed(h.indexOf("NRES"), "NRER"); },
          "нет поля NRES"},
         {"fider", [](const HeaderEdit& h) { return h.renamed(h.indexOf("NAME"), "nzp"); },
          "поле NZP записано дважды"},
         {"zentr", [](const HeaderEdit& h) { return h.retyped(h.indexOf("NZP"), 'C'); },
          "поле NZP неподходящего типа"},
         {"fid04", [](const HeaderEdit& h) { return h.removed(h.indexOf("NPP")); }, "нет поля NPP"}},
        [this] {
            // The braces evaluate from left to right, so the messages are read after the start
            // that causes them; they are also taken before quit.
            const StartSeen seen{restart(), user().messages};
            quit();
            return seen;
        });
    // After all the refusals the folder must still open with its full 318 sections.
    ASSERT_TRUE(restart());
    EXPECT_EQ(tables().uch_fid.count(), 318);
}

// As a crashed append of another program leaves the table; the settings and the records behind them were once
// rewritten as they stood in the header.
TEST_F(DemoProgram, ASettingsTableWithMoreRecordsThanItsHeaderCountsIsReportedAndKept) {
    quit();
    const QString file = path() + "/comm_inf.dbf";
    // The header now says 0 while the records still follow it.
    replaceFile(file, HeaderEdit(readFile(file)).recounted(0));
    auto before = filesOf(path());

    restart();
    EXPECT_THAT(user().statuses, Contains(HasText("comm_inf.dbf поврежден: записей больше")));
    quit();
    auto after = filesOf(path());
    // The log is taken out on both sides, for it may differ while the other files have to match.
    after.erase("save_err.dbf"); // where the handler logs the fault
    before.erase("save_err.dbf");
    EXPECT_TRUE(after == before);
}

TEST_F(WholeProgram, RefusesAFolderWhoseJournalIsDamagedAndKeepsIt) {
    quit();
    // The length is given because the bytes contain zeros; without it the array would end after
    // the four letters.
    replaceFile(path() + "/commit.journal", QByteArray("TIZJ\0\0\0\2", 8));
    const auto before = filesOf(path());
    EXPECT_FALSE(restart());
    EXPECT_THAT(user().messages,
                ElementsAre(AllOf(HasText(QDir::toNativeSeparators(path()) + QDir::separator()),
                                  HasText("поврежден"))));
    quit();
    EXPECT_TRUE(filesOf(path()) == before);
}

/// As a save of a data set into the working folder leaves it when a bit of its journal flips in a crash. The
/// program cannot tell which files it covers, so it stops at every start until the user takes the way out
/// that the message gives.
TEST_F(WholeProgram, ADamagedJournalOfADataSetSaysHowToGoOn) {
    quit();
    const QString journal = path() + "/Район.RS.~group";
    replaceFile(journal, "not a journal");
    EXPECT_FALSE(restart());
    EXPECT_THAT(user().messages, ElementsAre(AllOf(HasText("Район.RS.~group поврежден"),
                                                   HasText("Удалите этот журнал и запишите их заново"))));
    quit();
    // Follows the advice of the message: once the journal is deleted, the start must succeed.
    ASSERT_TRUE(QFile::remove(journal));
    EXPECT_TRUE(restart());
}

TEST_F(WholeProgram, RefusesAFolderThatAnotherCopyHolds) {
    quit();
    // Holds the folder until the end of the test, as a second running copy would. The program has
    // to quit first, or it would hold the folder itself.
    const Folder held(path());
    EXPECT_FALSE(restart());
    EXPECT_THAT(user().messages, ElementsAre(HasText("файл уже используется")));
}

TEST_F(WholeProgram, NamesAFolderThatCannotBeWrittenAndChangesNothing) {
    // Where folders cannot be write-protected, the refusals below would not occur, so the test is
    // skipped.
    if (!WriteProtection::coversFolders)
        GTEST_SKIP() << WriteProtection::noFolders;
    const QString refusal = "Папка " + QDir::toNativeSeparators(path()) +
                            " недоступна для записи\nПроверьте право записи в папку и повторите попытку";
    const auto before = filesOf(path());
    // Optional, so that the protection can be lifted and set again in mid-test: once for a change
    // in the running program and once for a start.
    std::optional<WriteProtection> protection(std::in_place, path());
    shell().run([this] { tables().kat_lin.edit(1).zr = 2; });
    // The value from before the change is back: a change that cannot be written must not stay in
    // memory either.
    EXPECT_EQ(tables().kat_lin[1].zr, 1.782);
    EXPECT_THAT(user().messages, ElementsAre(refusal));
    EXPECT_TRUE(user().questions.isEmpty()) << "nothing to log, nothing to ask";

    protection.reset(); // so that the program can remove its lock
    quit();
    protection.emplace(path());
    EXPECT_FALSE(restart());
    // One message again, not two: the list starts anew with the new run.
    EXPECT_THAT(user().messages, ElementsAre(refusal));
    protection.reset();
    quit();
    EXPECT_TRUE(filesOf(path()) == before);
}

TEST_F(WholeProgram, AnOverflowIsUndoneLoggedAndNamesTheFeeder) {
    // A single No is prepared. It answers the question about the overflow and lets the program go
    // on; the fault at the end then meets the default answer, yes, and the program ends.
    user().answers = {Answer::No};
    shell().run([this] {
        // The feeder named here is what both the status text and the log entry have to mention.
        context().lcname = "Ф-7";
        tables().kat_lin.edit(1).zr = std::numeric_limits<double>::infinity();
    });
    EXPECT_THAT(user().statuses, Contains(HasText("Проверьте исходные данные по фидеру Ф-7")));
    EXPECT_EQ(tables().kat_lin[1].zr, 1.782);
    // The log tells feeder, table, record and field, so the bad value can be found after it has
    // been undone.
    EXPECT_EQ(tables().save_err[1].messg2, "Ф-7; таблица kat_lin, запись 1, поле ZR");

    ui().menu("Помощь", "Просмотр журнала ошибок");
    EXPECT_THAT(user().previews.at(0).plainText(), HasText("Ф-7"));
    ui().menu("Помощь", "Очистить журнал ошибок");
    EXPECT_TRUE(tables().save_err.isEmpty());

    // Record 999 does not exist in the catalogue, which gives a second fault of another kind.
    shell().run([this] { tables().kat_lin.edit(999); });
    EXPECT_TRUE(shell().hasEnded()) << "the user answered yes";
}

TEST_F(WholeProgram, TheCleanUpClosesEditorsFirstAndEndsTheProgram) {
    shell().open<Editor>("editor", tables());
    ui().menu("Работа с БД", "Очистка базы данных");
    EXPECT_TRUE(shell().hasEnded());
    // Closing the editor stores an orphan section. Were the tables cleaned before the editor
    // closed, that record would still be there and the count would be 1.
    EXPECT_EQ(tables().uch_fid.recordCount(), 0);
}

TEST_F(WholeProgram, F1OpensTheManualIfThereIsOneAndSaysWhereItLiesWhenNoProgramOpensIt) {
    const QString manual = path() + "/Руководство ТИЗ-10.doc";
    ui().key("F1");
    EXPECT_THAT(user().messages, ElementsAre());
    user().opensFiles = false;
    ui().key("F1");
    EXPECT_THAT(user().messages, ElementsAre(HasText(QDir::toNativeSeparators(manual))));
    ASSERT_TRUE(QFile::remove(manual));
    ui().key("F1");
    // Two entries for three key presses: the failed attempt is recorded too, and with the manual
    // gone none is made.
    EXPECT_THAT(user().openedFiles, ElementsAre(manual, manual));
}

TEST_F(WholeProgram, SettingsActAtOnceAndOnlyThoseOfTheRecordOutliveTheRun) {
    Window form = ui().window(window::settings);
    EXPECT_TRUE(form.fitsScreen());
    // Written to the table, not typed, to show that an open form follows the settings record.
    shell().run([this] { tables().comm_inf.edit(settingsRecord).name_bd = "C:/Сети/Сеть."; });
    EXPECT_EQ(form.text("name_bd"), QDir::toNativeSeparators("C:/Сети/Сеть."));
    form.choose("mec_top", "февраль");
    form.enter("nom_god", "2024");
    form.press("Расчет без учета потерь в изоляции КЛ");
    form.press("Расчет без учета транзитных перетоков");
    form.press("Тока");
    // February 2024 has 29 days, so both the month and the year must have taken effect; either one
    // alone would not show this.
    EXPECT_EQ(context().period.days(), 29);
    EXPECT_TRUE(context().options.p_tranz);

    // The field k_pn appears once t_sr is 77, and the layout is checked after that, when more
    // fields need room.
    EXPECT_FALSE(form.isVisible("k_pn"));
    form.enter("t_sr", "77");
    EXPECT_TRUE(form.isVisible("k_pn"));
    form.turnTo("Дополнительные параметры");
    EXPECT_THAT(form.layoutFaults(), ElementsAre()) << "the service fields get room";
    form.type("name_exp", "Энерго");
    // Closing the window must keep the name just typed and enable its menu entry again.
    ui().key("Esc");
    EXPECT_EQ(context().options.pcenergo, "Энерго");
    EXPECT_TRUE(ui().menuEnabled("Справочники", "Информация о расчетном периоде"));

    restart();
    // Fetched after the restart, so these are the options of the new run. Insulation and the
    // choice of current (2) come back; p_tranz, true before, is false again.
    const Options& options = context().options;
    EXPECT_EQ(std::tuple(options.p_izol, options.pigr, options.p_tranz), std::tuple(true, 2, false));
}

} // namespace
} // namespace tiz::tiz10
