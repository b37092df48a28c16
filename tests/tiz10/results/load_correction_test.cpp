/*
 * Follows one centre with three feeders through the reports and archives and expects the same
 * corrected supplies everywhere. The centre, district and enterprise summaries are taken from the
 * live tables first; then a month and a custom period are archived and read back. One helper
 * checks the feeder rows and the centre's row of a summary, while totals further up are found by
 * their captions. The entered figures must stay uncorrected in the tables, or the next report
 * would apply the factor again.
 */
#include "shared/months.h"
#include "support/printers.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/totals/archive_roll_up.h"
#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/results/archive/month_archive.h"
#include "tiz10/results/archive/period_archive.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using namespace testing;

/// The supplies of the demo's first centre, with the load correction at 1.1. By hand: 206, 729.8 and 372.4
/// become 226.6, 802.78 and 409.64, together 1439.02; the 210 into subscribers' feeders become 231. Into the
/// 0.4 kV networks 100, 300 and 200 become 110, 330 and 220, and the second feeder's lines generate 5 more:
/// together 665.
struct LoadCorrection : Test, TestFolder {
    // The keys declared at the end of the struct are already set when this body runs, so the
    // feeders can be added to the centre here.
    LoadCorrection() {
        context.options.pk_nagr = 1.1;
        for (const auto& [supply, lowVoltage, generated] :
             {std::tuple{206.0, 100.0, 0.0}, {729.8, 300.0, 5.0}, {372.4, 200.0, 0.0}}) {
            addFeeder(tables, centre, {}, [&](Feeder& row) {
                row.enerp = supply;
                row.ener04 = lowVoltage;
                // Generation is added after the correction and is not multiplied: 300 × 1.1 + 5 =
                // 335.
                row.gen04 = generated;
            });
        }
    }

    /// The feeder rows, and the row that stands for their centre.
    static std::pair<std::vector<LossReportRow>, LossReportRow> split(const LossSummary& summary,
                                                                      int centreKind) {
        // The search stops at the first row of the given kind, so the feeders have to come before
        // the row of their centre. The kind differs by report: Class6 in a centre's own report,
        // Centre in a district's.
        std::vector<LossReportRow> feeders;
        for (const LossReportRow& row : summary.rows) {
            if (row.kod == ReportRowKind::Feeder)
                feeders.push_back(row);
            else if (row.kod == centreKind)
                return {feeders, row};
        }
        // The failure does not end the test; the empty result makes the comparisons in the caller
        // fail as well.
        ADD_FAILURE() << "no row of the centre";
        return {};
    }

    static std::vector<double> column(const std::vector<LossReportRow>& rows, double LossReportRow::*figure) {
        std::vector<double> figures;
        std::ranges::transform(rows, std::back_inserter(figures), figure);
        return figures;
    }

    /// The row with this caption.
    static LossReportRow rowNamed(const LossSummary& summary, const QString& caption) {
        for (const LossReportRow& row : summary.rows) {
            if (row.name.trimmed() == caption)
                return row;
        }
        ADD_FAILURE() << "no row " << qPrintable(caption);
        return {};
    }

    void expectTheFeedersAndTheirCentre(const LossSummary& summary, int centreKind) {
        const auto [feeders, ofCentre] = split(summary, centreKind);
        // Pointwise also compares the lengths, so a missing or additional feeder row fails.
        EXPECT_THAT(column(feeders, &LossReportRow::enerp),
                    Pointwise(DoubleNear(1e-9), {226.6, 802.78, 409.64}));
        EXPECT_THAT(column(feeders, &LossReportRow::ener04), Pointwise(DoubleNear(1e-9), {110, 335, 220}));
        EXPECT_NEAR(ofCentre.enerp, 1439.02, 1e-9);
        EXPECT_NEAR(ofCentre.ener04, 665, 1e-9);
        EXPECT_NEAR(ofCentre.ener_stor, 231, 1e-9);
    }

    KeyChain district = addDistrict(tables);
    KeyChain centre = addCentre(tables, district, [](Centre& row) { row.ener_stor = 210; });
};

TEST_F(LoadCorrection, EveryReportAndArchiveShowsAFeederWithTheSupplyItWasCalculatedWith) {
    const CalculationPeriod period = settingsPeriod(context);
    const LossSummary ofCentre = ras_god(context, centre, period);
    expectTheFeedersAndTheirCentre(ofCentre, ReportRowKind::Class6);
    EXPECT_EQ(rowOf(tables.zentr, centre).ener_stor, 210) << "the entered figure stays in the table";

    const LossSummary ofDistrict = ras_res(context, district);
    expectTheFeedersAndTheirCentre(ofDistrict, ReportRowKind::Centre);
    for (const QString caption : {"Всего по 10 кВ", "Всего: РЭС 1"})
        EXPECT_NEAR(rowNamed(ofDistrict, caption).ener_stor, 231, 1e-9) << qPrintable(caption);
    // Unlike the centre's row, which keeps the entered 210, the district's row holds the corrected
    // sum, 210 × 1.1 = 231.
    EXPECT_NEAR(rowOf(tables.res, district).ener_stor, 231, 1e-9);

    const LossSummary ofEnterprise = ras_pes(context, {1}).value();
    // With a single centre in a single district, the totals at all three levels are the same.
    for (const QString caption : {"РЭС 1", "Всего по 10 кВ", "Всего по ПЭС"}) {
        EXPECT_NEAR(rowNamed(ofEnterprise, caption).enerp, 1439.02, 1e-9) << qPrintable(caption);
        EXPECT_NEAR(rowNamed(ofEnterprise, caption).ener_stor, 231, 1e-9) << qPrintable(caption);
    }

    archiveMonth(context, district);
    // The archive is read over a range of months; the same month as first and last gives just the
    // one stored above.
    int first = context.period.pm_top;
    const LossSummary ofArchive =
        ras_arx(context, district, first, monthTag(first, context.period.pnom_god)).value();
    expectTheFeedersAndTheirCentre(ofArchive, ReportRowKind::Centre);
    // The archive report writes this caption without the space that the reports from the live
    // tables have.
    for (const QString caption : {"Всего по 10кВ", "Всего: РЭС 1"})
        EXPECT_NEAR(rowNamed(ofArchive, caption).ener_stor, 231, 1e-9) << qPrintable(caption);

    const StoredPeriod days{{1, 1, 2025, 10, 1}, 2025};
    archivePeriod(context, centre, days);
    // The same days that the period was archived under are needed to find it again.
    expectTheFeedersAndTheirCentre(ras_arz(context, pathOf(tables, centre), days).value(),
                                   ReportRowKind::Class6);
}

} // namespace
} // namespace tiz::tiz10
