/*
 * Runs the whole program on a temporary folder and checks how it starts, refuses to start, handles
 * faults and ends. The fixtures bring up a running program, so a test that damages files first
 * calls quit(), changes the folder and then calls restart(). Many tests compare the contents of
 * the folder before and after, to show that a refusal or a fault writes nothing. Messages,
 * statuses and questions are collected by the scripted user, whose answers are set before the step
 * that needs them.
 */
#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "shared/forms/shared_windows.h"
#include "support/header_edit.h"
#include "support/printers.h"
#include "support/write_protection.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/support/forms/test_program.h"

#include "gmock/gmock.h"
#include <QDir>
#include <QFile>

namespace tiz::tizoc {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

struct WholeProgram : testing::Test, TestProgram {};

struct DemoProgram : testing::Test, TestProgram {
    DemoProgram() : TestProgram(FolderContent::Demo) {}
};

/// One flipped bit in the name of a branch's start once made a start drop every branch.
TEST_F(DemoProgram, RefusesADamagedTableAndChangesNoFile) {
    quit();
    // Each case names a table, a change to its header and the text the refusal must contain.
    // Renaming NAME_UZ to N_uzl counts as a second N_UZL, so field names are compared without
    // regard to case.
    expectRefusals(
        dir.path(),
        {{"vtv", [](const HeaderEdit& h) { return h.renamed(h.indexOf("NVN"), "NVO"); }, "нет поля NVN"},
         {"uzl", [](const HeaderEdit& h) { return h.renamed(h.indexOf("NAME_UZ"), "N_uzl"); },
          "поле N_UZL записано дважды"},
         {"uzl", [](const HeaderEdit& h) { return h.retyped(h.indexOf("N_UZL"), 'L'); },
          "поле N_UZL неподходящего типа"},
         {"vtv", [](const HeaderEdit& h) { return h.removed(h.indexOf("NVK")); }, "нет поля NVK"},
         // Flows name their branch and its far end, outages the ends of their branch.
         {"potoki", [](const HeaderEdit& h) { return h.removed(h.indexOf("NPL")); }, "нет поля NPL"},
         {"tmp", [](const HeaderEdit& h) { return h.renamed(h.indexOf("NVK"), "NVL"); }, "нет поля NVK"},
         {"linotkl", [](const HeaderEdit& h) { return h.renamed(h.indexOf("N_VTV"), "N_VTW"); },
          "нет поля N_VTV"},
         {"linotkl", [](const HeaderEdit& h) { return h.retyped(h.indexOf("E_VTV"), 'C'); },
          "поле E_VTV неподходящего типа"}},
        [this] {
            // Braces evaluate their items from left to right, so restart() has run before the
            // messages are read. They are copied into seen before quit() ends that program.
            const StartSeen seen{restart(), ui().user.messages};
            quit();
            return seen;
        });
    // The folder must be usable again after the refusals, with all 31 nodes and 35 branches.
    ASSERT_TRUE(restart());
    EXPECT_EQ(std::pair(tables().uzl.count(), tables().vtv.count()), std::pair(31, 35));
}

// As a crashed append of another program leaves the table; the settings and the schemes behind them were once
// replaced by a record of defaults.
TEST_F(DemoProgram, ASettingsTableWithMoreRecordsThanItsHeaderCountsIsReportedAndKept) {
    quit();
    const QString file = dir.filePath("comm_inf.dbf");
    // The header now claims no records although the records still follow it.
    replaceFile(file, HeaderEdit(readFile(file)).recounted(0));
    auto before = filesOf(dir.path());

    EXPECT_FALSE(restart());
    EXPECT_THAT(ui().user.statuses, Contains(HasText("comm_inf.dbf поврежден: записей больше")));
    // The program has to end before the second snapshot, so that whatever it writes on closing is
    // compared too.
    quit();
    auto after = filesOf(dir.path());
    after.erase("save_err.dbf"); // where the handler logs the fault
    before.erase("save_err.dbf");
    EXPECT_TRUE(after == before);
}

TEST_F(WholeProgram, RefusesAFolderWhoseJournalIsDamagedAndKeepsIt) {
    quit();
    // The explicit length of 8 is needed: without it the array would end at the first zero byte.
    // The snapshot is taken after this write, so it also proves that the damaged journal itself is
    // kept.
    replaceFile(dir.filePath("commit.journal"), QByteArray("TIZJ\0\0\0\2", 8));
    const auto before = filesOf(dir.path());
    EXPECT_FALSE(restart());
    EXPECT_THAT(ui().user.messages,
                ElementsAre(AllOf(HasText(QDir::toNativeSeparators(dir.path()) + QDir::separator()),
                                  HasText("поврежден"))));
    quit();
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

TEST_F(WholeProgram, EveryWindowOfTheCoreFitsASmallScreen) {
    unlockScheme();
    for (const char* name : {window::main, window::settings, window::nodes, window::branches,
                             window::energies, window::wires, window::transformers, window::districts,
                             window::districtRanges, window::characteristics, shared::window::loadGraphs}) {
        shell().open(name);
        EXPECT_TRUE(ui().window(name).fitsScreen()) << name;
    }
}

TEST_F(WholeProgram, SettingsAreCorrectedAndReachTheCalculationsAtOnce) {
    // February of the leap year 2024 gives 29 days. Of the other entries, 1.5 is cut to 1, and 10
    // for max_qreg does not get through: the calculations see 25.
    Window settings = ui().window(window::settings);
    settings.enter("nom_god", "2024");
    settings.choose("mec_top", "февраль");
    settings.enter("kzgr", "1.5");
    settings.enter("max_qreg", "10");
    settings.press("Игнорировать результаты записанного режима");
    EXPECT_EQ(context().period.pkol_day, 29);
    EXPECT_EQ(settings.text("kzgr"), "1");
    EXPECT_EQ(context().options.pmax_qreg, 25);
    EXPECT_TRUE(settings.shows("по номинальным напряжениям"));

    // The main window is closed straight after typing, without moving to another field; the value
    // must still be stored and come back after the restart.
    settings.type("t_sr", "-12.5");
    ui().window(window::main).escape();
    EXPECT_TRUE(shell().hasEnded());
    ASSERT_TRUE(restart());
    EXPECT_EQ(context().options.pt_sr, -12.5);
}

TEST_F(WholeProgram, OnlyAStageFileDisablesTheMethods) {
    // The folder name Dostup contains "stup" too, but it is the name of the file that counts: a.u
    // leaves the method enabled, stup5.u disables it.
    arrange([&] { context().scheme.utable = "/Dostup/a.u"; });
    EXPECT_TRUE(ui().window(window::main).isEnabled("Метод средних нагрузок"));
    arrange([&] { context().scheme.utable = "/data/stup5.u"; });
    EXPECT_FALSE(ui().window(window::main).isEnabled("Метод средних нагрузок"));
    EXPECT_TRUE(ui().window(window::main).isEnabled("Расчет установившегося режима"));
}

TEST_F(WholeProgram, AFaultIsUndoneLoggedAndMayEndTheProgram) {
    // One answer is queued. After the first fault the program goes on, as the menu calls below
    // need, and the second fault ends it.
    ui().user.answers = {Answer::No};
    // An infinite value does not fit the field, so the change is rolled back and p_load reads 0
    // again.
    arrange([&] { tables().uzl.edit(1).p_load = qInf(); });
    EXPECT_EQ(tables().uzl[1].p_load, 0);
    EXPECT_THAT(ui().user.statuses,
                ElementsAre("Переполнение поля в базе данных. Проверьте исходные данные"));
    ui().menu("Помощь", "Просмотр журнала ошибок");
    EXPECT_TRUE(ui().user.previews.at(0).plainText().contains("39"));
    ui().menu("Помощь", "Очистить журнал ошибок");
    EXPECT_TRUE(tables().save_err.isEmpty());

    arrange([] { throw Fault::missingFile("x"); });
    EXPECT_TRUE(shell().hasEnded());
}

TEST_F(WholeProgram, ASecondCopyIsTurnedAwayAndChangesNothing) {
    const auto before = filesOf(dir.path());
    // The fixture's own program is still running and holds the files of this folder, which is why
    // the start fails.
    Program second(dir.path());
    Driver driver(second.shell());
    EXPECT_FALSE(second.start());
    EXPECT_THAT(driver.user.messages, ElementsAre("Файл уже используется другим приложением."));
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

TEST_F(WholeProgram, AFolderThatBecameReadOnlyIsNamedAndNothingIsLogged) {
    // Where write protection does not reach folders, the change would simply succeed and the test
    // would prove nothing.
    if (!WriteProtection::coversFolders)
        GTEST_SKIP() << WriteProtection::noFolders;
    const auto before = filesOf(dir.path());
    const QString folder = QDir::toNativeSeparators(QDir(dir.path()).absolutePath());
    {
        // The protection lasts until the end of this block, so it is lifted before the folder is
        // read again.
        const WriteProtection protection(dir.path());
        shell().run([this] { tables().uzl.edit(1).name_uz = "Другой"; });
    }
    EXPECT_THAT(ui().user.messages, ElementsAre("Папка " + folder +
                                                " недоступна для записи\n"
                                                "Проверьте право записи в папку и повторите попытку"));
    EXPECT_TRUE(ui().user.questions.isEmpty());
    EXPECT_TRUE(filesOf(dir.path()) == before);
    // The log is checked in memory as well: an entry left there would be written by a later
    // commit.
    EXPECT_TRUE(tables().save_err.isEmpty());
}

TEST_F(WholeProgram, StartsDespiteADamagedTableIfTheUserGoesOnButNotInAForeignFolder) {
    quit();
    replaceFile(dir.filePath("nxpe.dbf"), "garbage");
    {
        Program program(dir.path());
        Driver driver(program.shell());
        // Here the answer No lets the start go on, and the damaged table is entered in the error
        // log.
        driver.user.answers = {Answer::No};
        EXPECT_TRUE(program.start());
        EXPECT_TRUE(program.context().tables.save_err[1].messg1.contains("nxpe.dbf"));
        // The settings have reached the calculations in spite of the damaged table.
        EXPECT_EQ(program.context().options.pkzgr, 0.8);
    }
    // The inner block has ended the first program by now. Without korona.dbf the folder does not
    // count as a working folder, so there is nothing to go on with.
    QFile::remove(dir.filePath("korona.dbf"));
    EXPECT_FALSE(restart());
    EXPECT_THAT(ui().user.statuses, ElementsAre("Неверный рабочий каталог!"));
}

TEST_F(WholeProgram, HelpOpensTheManualAndAsManyAboutBoxesAsAskedFor) {
    const QString manual = dir.filePath("Руководство ТИЗ-ОС.doc");
    ui().key("F1");
    // The second F1 still records the attempt to open the manual, but as it fails, a message names
    // the file. The third finds no manual and does neither, hence two opened files and one
    // message.
    ui().user.opensFiles = false;
    ui().key("F1");
    EXPECT_THAT(ui().user.messages, ElementsAre(HasText(QDir::toNativeSeparators(manual))));
    ASSERT_TRUE(QFile::remove(manual));
    ui().key("F1");
    EXPECT_THAT(ui().user.openedFiles, ElementsAre(manual, manual))
        << "a missing manual is passed over in silence";
    ui().menu("Помощь", "О программе");
    ui().menu("Помощь", "О программе");
    // Esc closes just one of the two boxes; the other must still be there to show its text.
    ui().key("Esc");
    EXPECT_TRUE(ui().window(shared::window::about).shows("в основных сетях"));
}

} // namespace
} // namespace tiz::tizoc
