/*
 * Calculates losses for a month over a district and for a free period over one centre, archives
 * them, and checks the resulting windows and workbooks. The fixture builds a district of four
 * feeders whose supplies make the totals easy to trace. Each test is one chain in which a step
 * uses what the steps before it left: the calculation fills the archive, and the archive feeds the
 * viewer and its reports. Workbooks are read by an outside Python script instead of the program's
 * own reader.
 */
#include "shared/forms/shared_windows.h"
#include "support/printers.h"
#include "support/python.h"
#include "tiz10/calc/scheme/feeder_check.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/results/forms/results_windows.h"
#include "tiz10/support/forms/test_program.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tiz::tiz10 {
namespace {

/// Asks an outside reader about a workbook. The expression may use `sheets` and `row(sheet, text)`, the first
/// row whose label contains the text.
QString ask(const QString& workbook, const QString& expression) {
    // The expression is pasted into the script as Python source. The helper `row` starts at row 9,
    // so headings above it cannot match, and it raises an error if no label fits. It returns a
    // tuple of cells, where [0] is the label.
    return runPython(
        "import sys, openpyxl\n"
        "sheets = openpyxl.load_workbook(open(sys.argv[1], 'rb')).worksheets\n"
        "row = lambda sheet, text: next(r for r in sheet.iter_rows(min_row=9) if text in str(r[0].value))\n"
        "print(" +
            expression + ")",
        {workbook});
}

void addLoadedFeeder(Tables& tables, const KeyChain& centre, double supply,
                     const Adjust<Feeder>& adjust = {}) {
    // Makes a feeder of one wire with length 3 and one transformer. The supply is written after
    // the adjustment, so it holds whatever the adjustment did.
    const KeyChain key = addFeeder(tables, centre, {wire(0, 1, 3), transformer(1, 2)}, adjust);
    rowOf(tables.fider, key).enerp = supply;
}

/// March 2024. District 1 has a centre of 6 kV with a variant feeder and one of 10 kV with a series feeder;
/// the supply into its network is 310.
void prepareDistrict(Tables& tables) {
    Settings& settings = tables.comm_inf.edit(settingsRecord);
    settings.nom_god = 2024;
    settings.mec_top = 3;

    const KeyChain district = addDistrict(tables);
    const KeyChain six = addCentre(tables, district, [](Centre& row) { row.unom = row.umax = row.umin = 6; });
    addLoadedFeeder(tables, six, 100);
    addLoadedFeeder(tables, six, 90, [](Feeder& row) { row.name = "Вариант", row.v_fid = true; });
    const KeyChain ten = addCentre(tables, district, [](Centre& row) { row.name = "ПС 110/10"; });
    addLoadedFeeder(tables, ten, 120);
    addLoadedFeeder(tables, ten, 40, [](Feeder& row) { row.sost = true; });
}

struct ResultsJourney : testing::Test, TestProgram {
    // The rows were put straight into the tables, so each feeder's scheme is checked here, before
    // a test calculates with it.
    ResultsJourney() : TestProgram(FolderContent::Starter, prepareDistrict) {
        for (const RowId id : tables().fider.ids())
            checkFeederScheme(context(), tables().fider[id].feederKey());
    }
};

struct DistrictMonth : ResultsJourney {
    static constexpr auto run = "Расчет потерь электроэнергии в сетях 6-20 и 0,4 кВ";
    static constexpr auto write = "Запись результатов расчета в архив";

    void calculate(Window& screen) {
        EXPECT_FALSE(screen.isEnabled(write));
        screen.press(run);
        // A failure here leaves only this method; the later steps of the test still run.
        ASSERT_EQ(user().previews.at(0).layout, "potres");
        const ReportTable& table = user().previews.at(0).tables.front();
        QStringList labels;
        // Cuts the label at the first " (", so that any detail in brackets plays no part in the
        // comparison.
        for (size_t row = 0; row < table.rows.size(); ++row)
            labels << table.text(row, 0).section(" (", 0, 0);
        EXPECT_EQ(labels,
                  (QStringList{"Фидер 1", "Вариант", "Всего по ЦП 1", "Фидер 1", "Фидер 2",
                               "Всего по ПС 110/10", "Всего по 6 кВ", "Всего по 10 кВ", "Всего: РЭС 1"}));
        // Row 8 is the district total: 100 + 90 + 120 = 310. The variant's 90 is counted, while
        // the 40 of the feeder marked `sost` is not.
        EXPECT_EQ(table.text(8, 1), "310.00");
    }

    void archiveTwice(Window& screen) {
        screen.press(write);
        EXPECT_FALSE(screen.isEnabled(write));
        // Writing disables its own button, so a new calculation is needed before the second write.
        // Only that second write finds the month in the archive and asks its question.
        screen.press(run);
        screen.press(write);
        EXPECT_EQ(user().questions,
                  QStringList{"Результаты расчета для данного месяца\nв архиве уже существуют. Заменить?"});
        // Four feeders, two centres and the district make 7 rows; replacing the month must not
        // double them.
        EXPECT_EQ(tables().arx_pot.count(), 7);
    }

    void deriveJanuaryAndFebruary(Window& viewer) {
        // The supplies of the three months are equal, so scaling March gives the earlier months
        // the same 310. The script is registered before the press that opens the form.
        ui().inModal(shared::window::monthlySupply, [](Window& form) {
            for (const int row : {0, 1, 2})
                form.grid().enter(row, "Энергия, мВтч", "5000");
            form.press("Рассчитать потери для предыдущих месяцев");
        });
        viewer.press("Расчет потерь для предыдущих месяцев");
        EXPECT_EQ(viewer.entries("по"), (QStringList{" 1/2024", " 2/2024", " 3/2024"}));
        // A zero in the centre's place of the key picks out the rows of the district itself, one
        // for each month.
        for (const RowId id : tables().arx_pot.under({1, 1, 0}))
            EXPECT_DOUBLE_EQ(tables().arx_pot[id].enerp, 310);
    }

    void reportTheQuarter(Window& viewer) {
        viewer.choose("c: ", "января");
        viewer.choose("по", " 3/2024");
        viewer.press("Вывод в Excel");
        // Three months of 310 add up to 930.
        EXPECT_EQ(ask(user().openedFiles.last(), "row(sheets[1], 'Всего: РЭС 1')[1].value").toDouble(), 930);

        viewer.press("Сформировать годовые энергии");
        EXPECT_TRUE(user().statuses.last().startsWith("В архиве нет данных для всех месяцев"));
        // Three months out of twelve are not enough for a year, so the feeder must keep its
        // monthly supply of 100.
        EXPECT_EQ(rowOf(tables().fider, {1, 1, 1, 1}).enerp, 100);
    }

    void writeLossWorkbook(Window& screen) {
        screen.press("Структура потерь электроэнергии");
        const QString book = user().openedFiles.last();
        EXPECT_EQ(ask(book, "len(sheets), row(sheets[1], 'Всего: РЭС 1')[1].value"), "10 310");

        // The lines of 6 kV: each feeder has 3 km, but those of the variant stay out of the totals.
        EXPECT_EQ(ask(book,
                      "[r[1].value.strip() for r in sheets[4] if r[0].fill.fgColor.rgb == 'FFDCDCFA'][::2], "
                      "[r[5] for r in sheets[4].values if 'Всего' in str(r[1])], "
                      "list(sheets[4].values)[-2][0]"),
                  "['Фидер Вариант', 'Всего по Вариант'] [3, 3, 3, 3] "
                  "Суммы длин линий рассчитаны без учета вариантов фидеров");
        // A sheet with nothing to list says so in A3. The str() call lets cells that are empty or
        // hold numbers go through the same test.
        EXPECT_EQ(ask(book, "[(s.title, s['A3'].value) for s in sheets if 'Нет' in str(s['A3'].value)][-2:]"),
                  "[('ВЛ-20кВ', ' Нет линий этого класса напряжения'), "
                  "('ТП-20кВ', ' Нет ТП этого класса напряжения')]");
    }
};

// The steps share one program and depend on their order: the viewer needs the archived March, and
// the quarter needs the two months derived from it. The whole script runs while the district
// screen is open, once enter() is called at the end.
TEST_F(DistrictMonth, IsCalculatedArchivedAndExtendedToTheQuarter) {
    ui().inModal(window::districtScreen, [&](Window& screen) {
        calculate(screen);
        archiveTwice(screen);
        screen.press("Просмотр архива потерь");
        Window viewer = ui().window(window::monthArchive);
        deriveJanuaryAndFebruary(viewer);
        reportTheQuarter(viewer);
        viewer.closeBox();
        writeLossWorkbook(screen);
    });
    enter({1, 1});
}

struct WinterPeriod : ResultsJourney {
    static constexpr auto view = "Просмотр локального архива потерь";
    const KeyChain centre{1, 1, 2};

    // Opens two modal windows, one from the other. Entering the centre shows its form, pressing
    // the button there shows the period window, and the script then runs inside that one.
    void inPeriodWindow(const std::function<void(Window&)>& script) {
        ui().inModal(window::centre, [&](Window& form) {
            ui().inModal(window::period, script);
            form.press("Расчет потерь для нестандартного периода времени");
        });
        enter(centre);
    }

    /// The losses of the centre's row in the short form of the last workbook, and whether that row is grey.
    QString workbookTotal(const QString& label) {
        // Joins the value of the ninth column, with six decimals, to the fill colour of the label
        // cell, so one comparison covers both.
        return ask(user().openedFiles.last(),
                   "(lambda r: '%.6f %s' % (r[8].value, r[0].fill.fgColor.rgb))(row(sheets[1], '" + label +
                       "'))");
    }
};

TEST_F(WinterPeriod, IsStoredReportedAfterARestartAndDeleted) {
    inPeriodWindow([&](Window& form) {
        form.choose("pmec1", "декабря");
        form.enter("pgod1", "2023");
        form.enter("по:", "31");
        form.choose("pmec2", "января");
        form.press("Расчет потерь");
        form.press("Запись результатов расчета в локальный архив");
        form.press("Вывод потерь в Excel");
    });
    const Centre results = rowOf(tables().zentr, centre);
    // December and January have 62 days, or 1488 hours. The supply of 120 is 120 000 in the
    // smaller unit, so the expected power is 120 000 / 744, about 161.29.
    EXPECT_NEAR(rowOf(tables().fider, {1, 1, 2, 1}).p_sum, 120'000 / (62 * 24 * 0.5), 1e-6);
    // Built from a copy of the row taken before the restart, so the same text can be compared with
    // the workbook made from the archive later. FFDCDCDC is the grey fill.
    const QString greyTotal = QString::number(results.dwps, 'f', 6) + " FFDCDCDC";
    EXPECT_EQ(workbookTotal("Всего по 10 кВ"), greyTotal);

    ASSERT_TRUE(restart());
    inPeriodWindow([&](Window& form) {
        form.press(view);
        Window viewer = ui().window(window::periodArchive);
        EXPECT_EQ(viewer.entries("Архив за период:"), QStringList{"с  1.12.2023 по 31. 1.2024"});
        viewer.press("Вывод в Excel");
        // The centre is named "ПС 110/10", and its slash becomes a hyphen because a file name
        // cannot contain one.
        EXPECT_EQ(user().openedFiles.last(), QDir(path()).filePath("Архив РЭС 1-ПС 110-10 за период.xlsx"));
        // With no program to open it, the workbook is still written and the user gets a message
        // with its path. The flag is set back before the next steps.
        user().opensFiles = false;
        viewer.press("Вывод в Excel");
        EXPECT_THAT(user().messages,
                    testing::Contains(HasText("Файл " + QDir::toNativeSeparators(user().openedFiles.last()) +
                                              " записан, но ни одна программа его не открыла")));
        user().opensFiles = true;
        EXPECT_EQ(workbookTotal("ПС 110/10"), greyTotal);
        EXPECT_EQ(form.text("pmec1"), "декабря");

        viewer.press("Удалить из архива");
        viewer.closeBox();
        // Once the only period is deleted, the button answers with a status text.
        form.press(view);
        EXPECT_EQ(user().statuses.last(), "В архиве нет информации");
    });
}

} // namespace
} // namespace tiz::tiz10
