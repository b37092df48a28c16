/*
 * Drives the dialogs of the calculation methods through their button captions and field names on
 * the demo folder, and checks what each run leaves behind. A test registers a script for a modal
 * dialog, presses the button that opens it, and works inside the script. After the dialogs have
 * closed, it reads the number of the method whose totals were stored. The tables are shared by all
 * windows of one test, so an edit in one window can be checked in another or in the stored rows.
 */
#include "tizoc/calc/forms/methods/method_windows.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/core/settings.h"
#include "tizoc/support/forms/test_program.h"

#include <QDir>
#include <gmock/gmock.h>

namespace tiz::tizoc {
namespace {

using testing::Contains;
using testing::Field;

class MethodForms : public testing::Test, protected TestProgram {
protected:
    MethodForms() : TestProgram(FolderContent::Demo) {}

    // The script has to be registered before the press, because the press opens the modal dialog
    // that the script then drives.
    void inDialog(const QString& button, const QString& name, const std::function<void(Window&)>& script) {
        ui().inModal(name, script);
        press(button);
    }
    void inAverageLoads(const std::function<void(Window&)>& script) {
        inDialog("Метод средних нагрузок", window::averageLoads, script);
    }
    void inHourlyMethod(const std::function<void(Window&)>& script) {
        inDialog("Прямой расчет по данным ТИ", window::hourlyTelemetry, script);
    }

    /// The method whose totals are stored, all regimes of which must have been solved.
    int completedMethod() {
        // Looks for the phrase that a report carries when its totals cover only part of the
        // period. It reads the latest preview, so call this only after a run that has shown a
        // report. A failed expectation doesn't stop the function: the method number is still
        // returned and checked by the caller.
        EXPECT_FALSE(ui().user.previews.back().plainText().contains("итоги охватывают"));
        return tables().potsum[1].nom_ras;
    }
};

TEST_F(MethodForms, ExactTauShowsWithItsBoxAndIsStored) {
    inDialog("Метод наибольших потерь", window::maximumLosses, [this](Window& dialog) {
        // The exact value has no field until its box is ticked, so the press must come before the
        // typing.
        EXPECT_FALSE(dialog.isVisible("tayr"));
        dialog.press("Точное значение Tay, o.e.");
        // Typed with a decimal comma; the settings record must end up with the number 0.5.
        dialog.type("tayr", "0,5");
        dialog.press("Выполнить расчет");
        EXPECT_FALSE(ui().isOpen(window::maximumLosses));
    });
    EXPECT_EQ(completedMethod(), 1);
    EXPECT_EQ(tables().comm_inf[settingsRecord].tayr, 0.5);
}

TEST_F(MethodForms, TypicalSchemesRunOnceTheirDaysAddUpAndCloseBothDialogs) {
    writeNetworkCase(dir.filePath("case.U"), currentNetwork(tables()));
    inAverageLoads([this](Window& averageLoads) {
        averageLoads.press("Расчет по типовым схемам");
        Window schemes = ui().window(window::averageLoadSchemes);
        EXPECT_EQ(schemes.grid().rowCount(), 0); // although the settings record has the same `n_ras`
        schemes.press("Добавить");
        // The answer to the file dialog is queued first, since the next press asks for it at once.
        ui().user.choices = {dir.filePath("case.U")};
        schemes.press("Выбрать схему");
        EXPECT_EQ(schemes.grid().text(0, "Cхема"), QDir::toNativeSeparators(dir.filePath("case.U")));
        // The scheme has no days yet, so this first press must run nothing and store no totals.
        // Both dialogs stay open for the second attempt.
        schemes.press("Расчет");
        EXPECT_TRUE(tables().potsum.isEmpty());

        // 31 days cover the whole period: with fewer, the report would carry the partial totals
        // note that completedMethod() rejects.
        schemes.grid().type(0, "Дни", "31");
        // The grid shows the path with native separators, but the record keeps it as Qt writes it,
        // with forward slashes.
        EXPECT_THAT(tables().comm_inf.rows(), Contains(Field(&Settings::sxema, dir.filePath("case.U"))));
        schemes.press("Расчет");
        EXPECT_FALSE(ui().isOpen(window::averageLoadSchemes));
        EXPECT_FALSE(ui().isOpen(window::averageLoads));
    });
    EXPECT_EQ(completedMethod(), 5);
}

TEST_F(MethodForms, DesignDayIsBuiltFromTheGraphsChosenAndThenRun) {
    inDialog("Метод расчетных суток", window::calculatedDays, [this](Window& dialog) {
        dialog.press("Ввод данных о энергиях");
        Window energies = ui().window(window::designDay);
        energies.enter("nom1", "107");
        energies.press("Найти");
        energies.enter("Активное потребление", "1");
        EXPECT_TRUE(energies.fitsScreen());
        // The hourly files have to be built before the method runs, because the method in the
        // opener works from them. Building them closes this window and leaves the opener open.
        energies.press("Сформировать новые файлы STUP 1-24");
        EXPECT_FALSE(ui().isOpen(window::designDay));
        dialog.press("Выполнить расчет");
    });
    EXPECT_EQ(completedMethod(), 3);
    // The table of the last flow holds the regime of the final hour, which lets the test look at
    // one hour of the design day.
    const Table<Node>& lastHour = tables().tmpuzl;
    const Node& node = lastHour[lastHour.find({107})];
    // The month's energy is spread evenly here, so any hour carries the energy divided by 744, the
    // hours of 31 days.
    EXPECT_DOUBLE_EQ(node.p_load, node.wp_load / 744);
}

TEST_F(MethodForms, PreparedTelemetryRegimesFeedTheReverseFlowsMethod) {
    inAverageLoads([this](Window& averageLoads) {
        averageLoads.press("Подготовка данных ОИК");
        Window preparation = ui().window(window::telemetryRegimes);
        EXPECT_EQ(preparation.text("Узел-1"), "216");
        // Zero empties the boundary node. The fields map to consecutive records: the first to 81,
        // the third to 83.
        preparation.enter("Узел-3", "0");
        preparation.press("Сформировать расчетные схемы по данным ОИК");
        // Forming the schemes leaves the window open, so the test closes it before going on to the
        // run.
        preparation.escape();
        EXPECT_EQ(tables().name_r[83].vetv2, 0);

        // Registered inside the outer script, because the second dialog opens on top of the first
        // one.
        ui().inModal(window::reverseFlows, [](Window& regimes) {
            EXPECT_TRUE(regimes.grid().texts("Cхема").contains("ti_PONNNN.u"));
            // The prepared regimes together cover the full month, 31 x 24 hours, so the run can be
            // complete.
            EXPECT_EQ(regimes.text("Всего часов"), "744.0");
            regimes.press("Выполнить расчеты");
        });
        averageLoads.press("Расчет по данным ОИК");
        EXPECT_FALSE(ui().isOpen(window::averageLoads));
    });
    EXPECT_EQ(completedMethod(), 6);
}

TEST_F(MethodForms, PreparationLeftOpenDoesNotOverwriteLoadedBoundaryNodes) {
    const TempFolder sets;
    // Two answers for two file dialogs: the first is used by the save, the second by the load of
    // the same set.
    ui().user.choices = {sets.filePath("a.U"), sets.filePath("a.U")};
    press("Сохранить данные");
    // The preparation window outlives the dialog that opened it, so it's still there when the new
    // data is loaded.
    inAverageLoads([](Window& averageLoads) { averageLoads.press("Подготовка данных ОИК"); });
    ui().window(window::telemetryRegimes).enter("Узел-1", "7");

    press("Загрузить новые данные");
    // The set was saved while the node was 216. If the closing window wrote its 7 after the load,
    // the record would hold 7 and the next expectation would fail.
    EXPECT_FALSE(ui().isOpen(window::telemetryRegimes));
    EXPECT_EQ(tables().name_r[81].vetv2, 216);
}

TEST_F(MethodForms, OutagesAreListedForAMonthOnly) {
    inAverageLoads([this](Window& averageLoads) {
        ui().inModal(window::outages, [](Window& outages) {
            EXPECT_TRUE(outages.fitsScreen());
            outages.press("Исключить линию из списка");
            EXPECT_EQ(outages.grid("linotkl").rowCount(), 2);
            outages.press("Провести расчеты");
        });
        averageLoads.press("Учет отключений оборудования");
    });
    EXPECT_EQ(completedMethod(), 7);

    // The edit goes to the stored settings record; applySettings() then carries it into the
    // running context, which the dialogs work with.
    arrange([this] {
        tables().comm_inf.edit(settingsRecord).mec_top = wholeYear;
        applySettings(context());
    });
    // No script is registered for the outage dialog this time: the refusal is expected as a status
    // line instead.
    inAverageLoads([](Window& averageLoads) { averageLoads.press("Учет отключений оборудования"); });
    EXPECT_THAT(ui().user.statuses, Contains("Расчетный период должен соответствовать месяцу"));
}

TEST_F(MethodForms, OutageInstantOutsideTheMonthIsRefusedAndNeverRewritten) {
    // The revision is compared rather than the rows, so even a rewrite with equal totals would be
    // noticed.
    const quint64 totals = tables().potsum.revision();
    inAverageLoads([this](Window& averageLoads) {
        ui().inModal(window::outages, [this](Window& outages) {
            // Each bad entry is refused in the grid with its own range, and the stored day 17 and
            // hour 8 stay as they were.
            outages.grid("linotkl").enter(0, "date2", "45"); // January
            EXPECT_THAT(ui().user.statuses, Contains("Допустимы значения от 1 до 31"));
            outages.grid("linotkl").enter(0, "hour1", "25");
            EXPECT_THAT(ui().user.statuses, Contains("Допустимы значения от 0 до 24"));
            EXPECT_EQ(tables().linotkl.rows()[0].date2, 17);
            EXPECT_EQ(tables().linotkl.rows()[0].hour1, 8);

            // A list that came with a data-file set.
            arrange([this] { tables().linotkl.edit(tables().linotkl.ids()[0]).date2 = 45; });
            // The value 45 was put straight into the table, past the check of the grid, so the run
            // has to check the list again. It names the branch and the value, leaves the value for
            // the user to correct and keeps the dialog open.
            outages.press("Провести расчеты");
            EXPECT_THAT(ui().user.messages, Contains(QString("Неверное время в списке отключаемых ветвей:\n"
                                                             "101 - 102 ГРЭС-Лесная 2: число включения 45 "
                                                             "(допустимы значения от 1 до 31)")));
            EXPECT_EQ(tables().linotkl.rows()[0].date2, 45);
            EXPECT_TRUE(ui().isOpen(window::outages));
        });
        averageLoads.press("Учет отключений оборудования");
    });
    EXPECT_EQ(tables().potsum.revision(), totals);
}

TEST_F(MethodForms, TransitDialogFillsGroupsAndLeavesItsOpenerOpen) {
    inAverageLoads([this](Window& averageLoads) {
        ui().inModal(window::transit, [](Window& transit) {
            EXPECT_EQ(transit.grid("uzl").texts("Узел"), QStringList({"102", "111", "216"}));
            // Row 1 is the second node, 111; the button with the arrow puts it into group 2.
            transit.grid("uzl").select(1);
            transit.press("---> 2");
            EXPECT_EQ(transit.grid("name_r").text(0, "2"), "111");
            // Entering zero takes the node out again, so the run starts with the group cleared by
            // hand.
            transit.grid("name_r").enter(0, "2", "0");
            transit.press("Выполнить расчет потерь без учета транзитных перетоков");
        });
        averageLoads.press("Расчет транзитных перетоков");
        EXPECT_TRUE(ui().isOpen(window::averageLoads));
    });
    EXPECT_EQ(completedMethod(), 9);
}

TEST_F(MethodForms, SetsAreEditedBesideTheHourlyDialogAndComeBackFromTheirWorkbook) {
    inHourlyMethod([this](Window& hourly) {
        EXPECT_TRUE(hourly.fitsScreen());
        hourly.press("Ввод исходных данных ОИК из Excel и их редактирование");
        Window editor = ui().window(window::telemetrySets);
        EXPECT_TRUE(editor.fitsScreen());
        editor.press("Считать данные из файла nabor_ti.xlsx");
        // Nothing has been exported yet, so reading must end in this message and not in an empty
        // list.
        EXPECT_THAT(ui().user.messages, Contains("Необходимо сначала создать файл nabor_ti.xlsx !"));
        editor.press("Вывести данные в файл nabor_ti.xlsx");
        editor.press("Копировать");
        // The copy is appended as set 745 after the 744 hourly ones, and the count in the dialog
        // beside the editor follows at once.
        EXPECT_EQ(tables().nabor_ti[745].p, tables().nabor_ti[1].p);
        EXPECT_EQ(hourly.text("Всего замеров"), "745");
        // The workbook was written before the copy, so it holds the list as it stood without set
        // 745.
        editor.press("Считать данные из файла nabor_ti.xlsx");
        editor.escape();

        hourly.press("Выполнить расчеты");
        // Unlike the average loads dialog after its schemes, this one stays open when its run is
        // over.
        EXPECT_TRUE(ui().isOpen(window::hourlyTelemetry));
    });
    EXPECT_EQ(completedMethod(), 8);
}

} // namespace
} // namespace tiz::tizoc
