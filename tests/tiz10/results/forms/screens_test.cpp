/*
 * Drives the program's windows by their captions and checks what the user would see: enabled
 * buttons, list entries, statuses and previews. A modal window is handled by a script that is
 * registered first and runs when a later press or entry opens that window, so scripts for inner
 * forms are registered inside the script of the outer screen. The archive viewers stay open after
 * the screen that opened them, and several tests use this to move on to another object before
 * pressing a button in the viewer. The tables are then read directly to see which object was
 * affected.
 */
#include "shared/forms/shared_windows.h"
#include "support/printers.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/results/archive/month_archive.h"
#include "tiz10/results/archive/period_archive.h"
#include "tiz10/results/forms/results_windows.h"
#include "tiz10/support/forms/test_program.h"

#include <gtest/gtest.h>

namespace tiz::tiz10 {
namespace {

constexpr auto archiveWrite = "Запись результатов расчета в архив";
constexpr auto archiveViewer = "Просмотр архива потерь";

/// The demo enterprise in March 2025: district 1 has two centres, district 2 has three.
struct Screens : testing::Test, TestProgram {
    Screens() : TestProgram(FolderContent::Demo) {}

    void inScreen(const KeyChain& object, const std::function<void(Window&)>& script) {
        // The length of the key picks the window: {1} opens the enterprise, {1, 1} a district and
        // {1, 1, 1} a centre. Keys of other lengths have no entry in the list. The script has to
        // be registered before enter opens the window.
        ui().inModal(QStringList{window::enterpriseScreen, window::districtScreen, window::centre}.at(
                         object.size() - 1),
                     script);
        enter(object);
    }

    /// Leaves the object's archive viewer open after its screen has closed.
    Window viewerOf(const KeyChain& object) {
        inScreen(object, [](Window& screen) {
            screen.press(archiveViewer);
            screen.closeBox();
        });
        return ui().window(window::monthArchive);
    }

    void archive(const KeyChain& district, std::initializer_list<int> months) {
        for (const int month : months) {
            context().period.pm_top = month;
            archiveMonth(context(), district);
        }
        // March is the month the tests work in, and the viewers opened later depend on it, so the
        // loop must not leave its last month behind.
        context().period.pm_top = 3;
    }

    /// The layouts previewed since the last call, without the messages.
    QStringList takeLayouts() {
        QStringList layouts;
        // The exchange empties the collected previews while the loop walks the old ones, so the
        // next call sees only what was printed in between.
        for (const Report& report : std::exchange(user().previews, {}))
            layouts << report.layout;
        layouts.removeAll("err_inf");
        return layouts;
    }
};

TEST_F(Screens, DistrictRunReportsEachCentreOnRequestAndIgnoresTheFeederSwitch) {
    const QString feeder = rowOf(tables().fider, {1, 1}).name;
    inScreen({1, 1}, [&](Window& screen) {
        EXPECT_TRUE(screen.fitsScreen());
        screen.press("Печать ошибок расчета");
        EXPECT_EQ(user().previews.at(0).layout, "err_inf");

        screen.press("Выводить информацию по фидерам");
        screen.press("Расчет потерь c пофидерной печатью");
        // The index counts the message preview at position 0 as well, since takeLayouts has not
        // emptied the list yet. The two potery layouts below belong to the district's two centres.
        EXPECT_TRUE(user().previews.at(3).plainText().contains(feeder));
        EXPECT_EQ(takeLayouts(), (QStringList{"potery", "potery", "potres"}));

        screen.press("Результаты последнего расчета");
        EXPECT_FALSE(user().previews.back().plainText().contains(feeder));
        screen.press("Потери в cетях 0,4 кВ");
        screen.press("Обобщенные параметры сетей");
        EXPECT_EQ(takeLayouts(), (QStringList{"potres", "pot04", "sum_fid"}));

        screen.enter("Диспетчерский номер РЭС", "417");
        EXPECT_TRUE(screen.isEnabled(archiveWrite));
        // Even an empty script is needed, as the press below opens a modal form. Opening the entry
        // form is enough to block archiving, although nothing is entered in it.
        ui().inModal(window::districtEntry, [](Window&) {});
        screen.press("Ввод ежемесячных данных по\nЦП, фидерам и ТП");
        EXPECT_FALSE(screen.isEnabled(archiveWrite));
    });
    EXPECT_EQ(rowOf(tables().res, {1, 1}).dnres, 417);
    // The key leads into district 2, which a run over district 1 must leave uncalculated.
    EXPECT_EQ(rowOf(tables().zentr, {1, 2}).dwps, 0);
}

TEST_F(Screens, EnterpriseRunRefreshesEveryDistrict) {
    inScreen({1}, [&](Window& screen) {
        screen.press("Cумма расчетов потерь по РЭС");
        EXPECT_EQ(user().statuses.last(), "Нет информации для печати");

        screen.press("Расчет потерь в сетях 6-20 и 0,4 кВ");
        screen.press("Cумма расчетов потерь по РЭС");
        EXPECT_EQ(user().previews.back().plainText(), user().previews.front().plainText());
        screen.press("Потери в cетях 0,4 кВ");
        screen.press("Обобщенные параметры сетей");
        EXPECT_EQ(takeLayouts(), (QStringList{"potres", "potres", "pes04", "sum_fid"}));
        screen.press("Вывод результатов в Excel");
        EXPECT_EQ(user().openedFiles.size(), 1);
    });
    // Summed over the feeders of both districts, to be compared with the two district totals. The
    // check for a positive sum keeps an uncalculated folder from passing as 0 = 0.
    double ofFeeders = 0;
    for (const Feeder& feeder : tables().fider)
        ofFeeders += feeder.dwps;
    EXPECT_GT(ofFeeders, 0);
    EXPECT_NEAR(rowOf(tables().res, {1, 1}).dwps + rowOf(tables().res, {1, 2}).dwps, ofFeeders, 1e-9);
}

TEST_F(Screens, ViewerOffersWhatItsLevelAllows) {
    const QStringList buttons{"Полная форма",
                              "Cокращенная форма",
                              "Потери мощности",
                              "Сформировать годовые энергии",
                              "Расчет потерь для предыдущих месяцев",
                              "Удалить из архива"};
    // The number says how many buttons are enabled, counted from the top of the list, so the order
    // above matters. A centre offers only the full form, while an enterprise lacks the last two,
    // recalculating earlier months and deleting.
    for (const auto& [object, enabled] : {std::pair<KeyChain, int>{{1}, 4}, {{1, 1}, 6}, {{1, 1, 1}, 1}}) {
        const Window viewer = viewerOf(object);
        for (int i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(viewer.isEnabled(buttons[i]), i < enabled) << qPrintable(buttons[i]);
    }
}

TEST_F(Screens, ViewerKeepsToItsDistrictAfterAnotherIsEntered) {
    archive({1, 1}, {2, 3});
    archive({1, 2}, {3});
    Window viewer = viewerOf({1, 1});
    // Entering the other district makes it the current one; the viewer must still delete from its
    // own.
    inScreen({1, 2}, [](Window&) {});

    viewer.press("Удалить из архива");
    EXPECT_EQ(viewer.entries("по"), QStringList{" 2/2025"});
    EXPECT_EQ(archivedMonths(tables(), {1, 2}, 2025), QStringList{" 3/2025"});

    viewer.press("Удалить из архива"); // March is still chosen, although no longer listed
    // The second deletion finds no March rows and must not fall back on February.
    EXPECT_EQ(viewer.entries("по"), QStringList{" 2/2025"});
}

TEST_F(Screens, PeriodViewerKeepsToItsCentreAfterAnotherIsEntered) {
    const KeyChain other{1, 1, 2};
    archivePeriod(context(), other, {context().customPeriod, 2025});
    const int ofOther = tables().arx_zp.count();
    inScreen({1, 1, 1}, [&](Window& centre) {
        // This script runs during the press at the end of the outer one. The calculation comes
        // first, because the archive button is disabled without a valid result. The rows it
        // archives are added to those of the other centre, so deleting them must bring the count
        // back to ofOther.
        ui().inModal(window::period, [&](Window& form) {
            form.press("Расчет потерь");
            form.press("Запись результатов расчета в локальный архив");
            form.press("Просмотр локального архива потерь");
        });
        centre.press("Расчет потерь для нестандартного периода времени");
    });
    inScreen(other, [](Window&) {});

    ui().window(window::periodArchive).press("Удалить из архива");
    EXPECT_EQ(tables().arx_zp.count(), ofOther);
    EXPECT_EQ(archivedPeriods(tables(), other, 2025).size(), 1u);
}

TEST_F(Screens, ViewerRefusesMonthsAfterTheWholeYearUntilAFirstOneIsChosen) {
    archive({1, 1}, {3, wholeYear});
    Window viewer = viewerOf({1, 1});
    // The entry for the whole year is accepted on its own and prints potp. Going back to March
    // afterwards is refused, both for the full form and for Excel, until a first month is chosen
    // in the other list.
    viewer.choose("по", "13/2025");
    viewer.press("Потери мощности");
    viewer.choose("по", " 3/2025");
    viewer.press("Полная форма");
    viewer.press("Вывод в Excel");
    EXPECT_EQ(user().statuses.last(), "НЕВЕРНЫЙ ПЕРИОД");
    EXPECT_TRUE(user().openedFiles.isEmpty());

    viewer.choose("c: ", "марта");
    EXPECT_TRUE(viewer.hasFocus("по"));
    viewer.press("Cокращенная форма");
    EXPECT_EQ(takeLayouts(), (QStringList{"potp", "potsmall"}));
}

TEST_F(Screens, LeavingTheSupplyFormKeepsItsEntriesAndDerivesNothing) {
    archive({1, 1}, {3});
    Window viewer = viewerOf({1, 1});
    ui().inModal(shared::window::monthlySupply, [](Window& form) {
        EXPECT_TRUE(form.fitsScreen());
        // Grid rows count from 0, so row 2 is March, stored under month 3. The decimal comma is
        // read as 1500.5.
        form.grid().enter(2, "Энергия, мВтч", "1500,5");
    });
    viewer.press("Расчет потерь для предыдущих месяцев");
    EXPECT_EQ(tables().comm_inf[3].wm1, 1500.5);
    EXPECT_EQ(viewer.entries("по"), QStringList{" 3/2025"});
}

TEST_F(Screens, PeriodThatEndsBeforeItBeginsIsNotCalculated) {
    inScreen({1, 1, 1}, [&](Window& centre) {
        ui().inModal(window::period, [&](Window& form) {
            // The end moves to 28 February, before the start of the period. The refusal also
            // leaves the archive button disabled, so no result can be stored.
            form.choose("pmec2", "февраля");
            form.enter("по:", "28");
            form.press("Расчет потерь");
            EXPECT_EQ(user().statuses.last(), "Задайте правильный расчетный период");
            EXPECT_FALSE(form.isEnabled("Запись результатов расчета в локальный архив"));
        });
        centre.press("Расчет потерь для нестандартного периода времени");
    });
    EXPECT_TRUE(user().previews.empty());
}

} // namespace
} // namespace tiz::tiz10
