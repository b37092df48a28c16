/*
 * Checks how losses over a period of arbitrary days are counted, archived and read back.
 * archivePeriod stores a centre's results as rows of tables.arx_zp, archivedPeriods lists the
 * stored periods of a year, ras_arz turns one period back into a summary, and deletePeriod removes
 * it. The fixture's centre has two feeders, so one stored period takes three rows, and a test that
 * counts rows depends on that number.
 */
#include "tiz10/results/archive/period_archive.h"

#include "support/printers.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/support/test_folder.h"

#include <gtest/gtest.h>

namespace tiz::tiz10 {
namespace {

TEST(NonStandardPeriod, CountsEachDateInItsOwnYear) {
    // Both end days count, and the year beside the dates belongs to the last day: 1.12.2023 to
    // 31.1 with 2024 gives 31 + 31 = 62. From 1.2.2024 to 31.1.2025 the leap day makes it 366. A
    // last day before the first gives 0.
    const struct {
        StoredPeriod period;
        int days;
    } cases[]{
        {{{5, 6, 2025, 5, 6}, 2025}, 1},    {{{1, 1, 2024, 31, 12}, 2024}, 366},
        {{{1, 12, 2023, 31, 1}, 2024}, 62}, {{{1, 12, 2024, 31, 1}, 2025}, 62},
        {{{1, 2, 2024, 31, 1}, 2025}, 366}, {{{1, 3, 2024, 28, 2}, 2025}, 365},
        {{{1, 2, 2025, 30, 2}, 2025}, 30},  {{{1, 3, 2025, 28, 2}, 2025}, 0},
    };
    for (const auto& [period, days] : cases)
        EXPECT_EQ(customPeriod(period.dates, period.god).kol_day, days) << qPrintable(period.text());
}

struct PeriodArchive : testing::Test, TestFolder {
    PeriodArchive() {
        addFeeder(tables, centre, {}, [](Feeder& row) { row.st_bal = 400, row.dl_bal = 2; });
        addFeeder(tables, centre, {}, [](Feeder& row) { row.st_bal = 630, row.v_fid = true; });
    }

    QStringList listed(int year) {
        QStringList texts;
        for (const StoredPeriod& period : archivedPeriods(tables, centre, year))
            texts << period.text();
        return texts;
    }

    // Member initialisers run before the constructor body, so the centre exists by the time the
    // feeders are added to it.
    KeyChain centre = addCentre(tables, addDistrict(tables), [](Centre& row) {
        row.enerp = 100, row.enerps = 130, row.w_stor = 12, row.tok_real = 3;
    });
    StoredPeriod march{{1, 3, 2025, 31, 3}, 2025};
    StoredPeriod winter{{1, 12, 2024, 31, 1}, 2025};
};

TEST_F(PeriodArchive, KeepsEachPeriodOnceInTheOrderOfFirstDays) {
    const StoredPeriod halfOfMarch{{1, 3, 2025, 15, 3}, 2025};
    for (const StoredPeriod& period : {march, winter, halfOfMarch, winter})
        archivePeriod(context, centre, period);

    EXPECT_EQ(user.questions.size(), 1);
    // Three distinct periods of three rows each. The repeated winter accounts for the single
    // question and adds no rows.
    EXPECT_EQ(tables.arx_zp.count(), 9);
    EXPECT_EQ(listed(2025), (QStringList{"с  1.12.2024 по 31. 1.2025", "с  1. 3.2025 по 31. 3.2025",
                                         "с  1. 3.2025 по 15. 3.2025"}));
    // Winter begins in 2024 but is listed only under 2025, the year of its last day.
    EXPECT_TRUE(listed(2024).isEmpty());

    deletePeriod(tables, centre, march);
    EXPECT_EQ(listed(2025).size(), 2);
    // This period shares its first day with the deleted March, so deletion has to match the last
    // day too.
    EXPECT_EQ(ras_arz(context, enter(centre), halfOfMarch)->rows.size(), 3u);
}

TEST_F(PeriodArchive, ReportsAPeriodWithTheCentreAsItsTotal) {
    archivePeriod(context, centre, winter);
    const LossSummary summary = ras_arz(context, enter(centre), winter).value();

    EXPECT_EQ(summary.pname_mec, "c  1 декабря 2024 г. по 31 января 2025 г.");
    EXPECT_EQ(std::tuple(summary.kol_day, summary.ss_enerp, summary.ss_wstor), std::tuple(62, 30, 12));
    ASSERT_EQ(summary.rows.size(), 3u);
    EXPECT_EQ(summary.rows[1].kod, ReportRowKind::Feeder);
    const LossReportRow& total = summary.rows[2];
    EXPECT_EQ(total.kod, ReportRowKind::Class6);
    // The 630 of the feeder marked v_fid stays out of the total, and the centre's own tok_real of
    // 3 does not reach this row.
    EXPECT_EQ(std::tuple(total.sum_tr, total.sum_lin, total.tok_real), std::tuple(400, 2, 0));
}

TEST_F(PeriodArchive, RefusesAPeriodThatEndsBeforeItBegins) {
    const StoredPeriod backwards{{1, 3, 2025, 28, 2}, 2025};
    archivePeriod(context, centre, backwards);
    EXPECT_FALSE(ras_arz(context, enter(centre), backwards));
    EXPECT_EQ(user.statuses.last(), "НЕВЕРНЫЙ ПЕРИОД");
}

} // namespace
} // namespace tiz::tiz10
