/*
 * Checks how results are summed from feeders to centres, districts and the enterprise, both for
 * the current period and from the monthly archive, and how the sums reach the printed reports.
 * Tests put figures straight into the rows, with no calculation of the feeders, then run a roll-up
 * and compare its summary rows and the totals written back to the tables. District sums build on
 * centres that were rolled up before, and enterprise sums on districts, so the tests call them in
 * that order. The input figures are small, so that the sums can be followed by hand.
 */
#include "tiz10/calc/example_feeder.h"

#include "tiz10/calc/low_voltage/line_totals.h"
#include "tiz10/calc/reports/loss_reports.h"
#include "tiz10/calc/reports/statistics_report.h"
#include "tiz10/calc/totals/archive_roll_up.h"
#include "tiz10/calc/totals/network_statistics.h"
#include "tiz10/calc/totals/roll_up.h"

namespace tiz::tiz10 {
namespace {

using namespace testing;

/// "kind caption" of every row.
QStringList outline(const LossSummary& summary) {
    QStringList lines;
    for (const LossReportRow& row : summary.rows)
        lines << QString::number(row.kod) + " " + row.name;
    return lines;
}

// The tables come from TestFolder, and district is filled from them before a test body starts. The
// helpers that add centres depend on it.
struct Totals : Test, TestFolder {
    KeyChain centreOf(double voltage) {
        return addCentre(tables, district, [&](Centre& centre) { centre.unom = voltage; });
    }
    // Returns the stored row itself, so a test sets further figures directly on it. The tests
    // finish with one feeder before adding the next.
    Feeder& feederOf(const KeyChain& centre, double supply, const std::vector<FeederSection>& sections = {}) {
        Feeder& feeder = rowOf(tables.fider, addFeeder(tables, centre, sections));
        feeder.enerp = supply;
        feeder.unom = 10;
        return feeder;
    }
    LossSummary rollUp(const KeyChain& centre) { return ras_god(context, centre, settingsPeriod(context)); }

    // Writes one month for one object of whatever level the key has; the name takes the last
    // number of the key. tok_real varies with the month, 1.1 for January and 1.3 for March, so
    // that a sum and an average can be told apart.
    void archive(int month, const KeyChain& key, double supply) {
        MonthArchiveRow row;
        setKey(row, key);
        row.mec_god = monthTag(month, 2024);
        row.name = "Объект " + QString::number(key.last());
        row.unom = 10;
        row.enerp = row.enerps = row.p_sum = supply;
        row.dwp_sumt1 = 1;
        row.tok_real = 1 + 0.1 * month;
        tables.arx_pot.append(row);
    }

    KeyChain district = addDistrict(tables);
};

TEST_F(Totals, CentreCountsSeriesAndVariantFeedersInPart) {
    const KeyChain centre = centreOf(6);
    rowOf(tables.zentr, centre).ener_stor = 10;
    Feeder& variant = feederOf(centre, 100);
    variant.v_fid = true;
    variant.st_bal = 400;
    variant.dwp_sumt1 = 3;
    variant.dw_izol = 50;
    Feeder& series = feederOf(centre, 40);
    series.sost = true;
    series.st_bal = 250;
    series.dwp_sumt1 = 4;
    series.dwp_suml = 8;
    series.dw_izol = 70;
    series.tok_real = 1.25;
    context.options.pk_nagr = 1.5;

    const LossSummary summary = rollUp(centre);
    EXPECT_THAT(outline(summary), ElementsAre("0 Фидер 1", "0 Фидер 2", "2 Всего по  6 кВ"));
    const Centre& row = rowOf(tables.zentr, centre);
    // Supply: 100 + 40 + 10 = 150, and with the factor 1.5 on the feeders' part 140 * 1.5 = 210;
    // the series feeder alone gives 40 * 1.5 = 60. The rating takes only the series feeder's 250,
    // not the variant's 400. Transformer bounds add as squares, sqrt(9 + 16) = 5. The total bound
    // adds a tenth of the insulation losses, 0.1 * 120 = 12, giving sqrt(25 + 144) = 13. The
    // centre keeps its own ener_stor of 10, while the total row shows 10 * 1.5 = 15.
    EXPECT_THAT((std::array{row.enerp, row.enerps, summary.ss_enerp, row.sum_tr, row.dwp_sumt1, row.dwps1,
                            row.tok_real, row.ener_stor, summary.rows.back().ener_stor}),
                Pointwise(DoubleNear(1e-12), std::array<double, 9>{150, 210, 60, 250, 5, 13, 1.28, 10, 15}));
    EXPECT_EQ(tables.poten.count(), 3);
}

TEST_F(Totals, DistrictAndEnterpriseGroupTheirCentresByVoltage) {
    EXPECT_FALSE(ras_pes(context, {1}));
    EXPECT_THAT(user.statuses, Contains("Нет информации для печати"));
    for (const double voltage : {10, 6, 12}) {
        const KeyChain centre = centreOf(voltage);
        feederOf(centre, 100).w_stor = 5;
        if (voltage == 10)
            feederOf(centre, 40).sost = true;
        // The district sum below reads what this leaves for the centre, so it has to run for each
        // one first.
        rollUp(centre);
    }
    tables.zentr.edit(1).ener_stor = 10;
    // Set after the centres were rolled up, so the supplies stay at 140, 100 and 100. The factor
    // still reaches ener_stor, which the district works out anew: 10 * 1.2 = 12.
    context.options.pk_nagr = 1.2;

    const LossSummary ofDistrict = ras_res(context, district);
    const LossSummary centreRows = withoutFeeders(ofDistrict);
    EXPECT_THAT(outline(centreRows), ElementsAre("1 Всего по ЦП 1", "1 Всего по ЦП 2", "1 Всего по ЦП 3",
                                                 "2 Всего по 6 кВ", "3 Всего по 10 кВ", "5 Всего: РЭС 1"));
    EXPECT_EQ(ofDistrict.rows.rbegin()[1].enerp, 140);
    // The centres give 140 + 100 + 100 = 340. The 40 of the series feeder is taken off in the
    // district total, though the 10 kV class row keeps it. The 12 kV centre counts here without
    // having a class row.
    EXPECT_EQ(rowOf(tables.res, district).enerp, 300);
    EXPECT_EQ(ofDistrict.ss_wstor, 15);
    // The 12 kV centre, in no class, has no series feeder to add.
    EXPECT_EQ(ofDistrict.ss_enerp, 40);
    EXPECT_THAT((std::array{centreRows.rows[0].ener_stor, centreRows.rows[4].ener_stor,
                            centreRows.rows[5].ener_stor, rowOf(tables.res, district).ener_stor}),
                Pointwise(DoubleNear(1e-12), std::array{12.0, 12.0, 12.0, 12.0}))
        << "the class and district rows sum the corrected figures of their centres";

    const LossSummary ofEnterprise = ras_pes(context, {1}).value();
    EXPECT_THAT(outline(ofEnterprise),
                ElementsAre("5 РЭС 1", "2 Всего по 6 кВ", "3 Всего по 10 кВ", "5 Всего по ПЭС"));
    EXPECT_EQ(ofEnterprise.ss_enerp, 40);
    EXPECT_NEAR(ofEnterprise.rows[2].ener_stor, 12, 1e-12)
        << "the classes take the centres' corrected figure";
    for (const LossLayout layout : {LossLayout::poteri, LossLayout::potres, LossLayout::potsmall})
        EXPECT_THAT(lossReport(context, ofEnterprise, layout).plainText(), HasText("Всего по ПЭС | 300.00"));
}

TEST_F(Totals, FullFormBoundsTheLoadLossesAndLeavesOutRowsOfNothing) {
    LossReportRow feeder{};
    feeder.name = "Фидер 1";
    feeder.enerp = 200;
    feeder.unom = 10;
    feeder.dwp_sum = 3;
    feeder.dwp_sum1 = 0.5;
    LossReportRow empty{};
    empty.name = "Пустой ЦП";
    empty.kod = ReportRowKind::Total;
    const LossSummary summary{.rows = {feeder, empty}};

    const QString text = lossReport(context, summary, LossLayout::poteri).plainText();
    // Beside the loss of 3 stand its bounds, 3 - 0.5 and 3 + 0.5.
    EXPECT_THAT(text, AllOf(HasText("нагруз. всего"), HasText("| 3.000 |"), HasText("| 2.500 |"),
                            HasText("| 3.500 |"), Not(HasText("Пустой ЦП"))));
    EXPECT_THAT(lossReport(context, summary, LossLayout::potsmall).plainText(),
                AllOf(Not(HasText("нагруз. всего")), HasText("Пустой ЦП")));
}

TEST_F(Totals, ArchiveSumsEnergiesAndAveragesPowers) {
    const KeyChain key{1, 1, 999};
    addCentre(tables, district, [&](Centre& row) { setKey(row, key); });
    for (const int month : {1, 3}) {
        archive(month, district, 30);
        archive(month, key, 30);
        archive(month, childOf(key, 9999), 30);
    }
    // A variable, because ras_arx may change the first month it is given; the end of this test
    // depends on that.
    int first = 1;
    const LossSummary summary = ras_arx(context, district, first, " 3/2024").value();
    EXPECT_THAT(outline(summary),
                ElementsAre("0 Объект 9999", "1 Объект 999", "3 Всего по 10кВ", "5 Всего: РЭС 1"));
    EXPECT_EQ(summary.pname_mec, "январь-март 2024 г.");
    // January to March of a leap year: 31 + 29 + 31.
    EXPECT_EQ(summary.kol_day, 91);
    const LossReportRow& feeder = summary.rows.front();
    // Only two of the three months are archived, yet averages divide by the whole period. Energy
    // is 30 + 30 = 60, p_sum is 60 / 3 = 20 and tok_real is (1.1 + 1.3) / 3 = 0.8. The bound
    // dwp_sumt1 adds up plainly to 2. The district row at the end has tok_real as a sum, 1.1 + 1.3
    // = 2.4, without the division.
    EXPECT_THAT((std::array{feeder.enerp, feeder.p_sum, feeder.dwp_sumt1, feeder.tok_real,
                            summary.rows.back().tok_real}),
                Pointwise(DoubleNear(1e-12), std::array{60.0, 20.0, 2.0, 0.8, 2.4}));

    EXPECT_THAT(outline(*ras_arx(context, {1}, first, " 3/2024")),
                ElementsAre("5 Объект 1", "2 Всего по 10кВ", HasText("5 Всего: ")));
    // With feeder rows switched off, a centre keeps just its total.
    context.options.p_fid = false;
    EXPECT_THAT(outline(*ras_arx(context, key, first, " 3/2024")), ElementsAre("2 Всего по   10 кВ"));

    // Month 13 asks for the year as a whole. The call also moves first to it, so the next request,
    // ending in March, begins after its end and is refused.
    EXPECT_EQ(ras_arx(context, key, first, "13/2024")->pname_mec, "2024 год");
    EXPECT_FALSE(ras_arx(context, key, first, " 3/2024")) << "the first month has become the year";
    EXPECT_THAT(user.statuses, Contains("НЕВЕРНЫЙ ПЕРИОД"));
}

TEST_F(Totals, LineSummaryWeighsDensityByCountAndTangentByEnergy) {
    const KeyChain feeder = addFeeder(tables, centreOf(10));
    addLine(tables, feeder, {}, [](Line04& l) { l.kol_vo = 3, l.i_s = 1.5, l.w_ras = 30, l.tg = 0.5; });
    addLine(tables, feeder, {}, [](Line04& l) { l.i_s = 0.5, l.w_ras = 10, l.tg = 0.9; });
    const std::vector<Line04> rows = enterpriseLineSummary(tables, {1});
    ASSERT_THAT(rows, ElementsAre(Field(&Line04::nazv, "РЭС 1"), Field(&Line04::nazv, "Всего по ПЭС")));
    // Density: (3 * 1.5 + 1 * 0.5) / 4 = 1.25, where the group of three lines counts three times.
    // Tangent: (30 * 0.5 + 10 * 0.9) / 40 = 0.6, where the energy is taken as it stands and not
    // multiplied by the count.
    EXPECT_DOUBLE_EQ(rows[1].i_s, 1.25);
    EXPECT_DOUBLE_EQ(rows[1].tg, 0.6);
}

TEST_F(Totals, StatisticsGroupFeedersAndLinesWithoutVariants) {
    previewStatistics(context, district);
    EXPECT_THAT(user.previews, IsEmpty());

    context.period.pm_top = 4;
    const KeyChain centre = centreOf(10);
    const std::vector sections{wire(0, 1, 2, "KA- 95"), wire(1, 2, 6, "AC- 35"), transformer(2, 3),
                               transformer(2, 4, "TM- 630")};
    feederOf(centre, 0, sections).dwp_suml = 40;
    // The variant repeats the same sections; if it were counted, the lengths and numbers expected
    // below would double.
    feederOf(centre, 0, sections).v_fid = true;
    addLine(tables, childOf(centre, 1), {}, [](Line04& l) { l.dlina = 20, l.dw = 3; });
    addLine(tables, childOf(centre, 1), {},
            [](Line04& l) { l.dlina = 5, l.dw = 1, l.tip_lin = LineKind::Cable380; });
    // Hangs on the variant feeder, so its large loss must not enter the scaling of the other
    // lines.
    addLine(tables, childOf(centre, 2), {}, [](Line04& l) { l.dlina = 9, l.dw = 9; });
    rowOf(tables.res, district).dwp04 = 8;

    const NetworkStatistics statistics = sum_res(context, district);
    const FeederGroup& mixed = statistics.feeders[4];
    // The transformers average (400 + 630) / 2 = 515. Line losses are scaled to the district's
    // dwp04: the lines hold 3 + 1 = 4 against 8, a factor of 2. Per unit of length that gives 2 *
    // 3 / 20 = 0.3 overhead and 2 * 1 / 5 = 0.4 for cable.
    EXPECT_THAT((std::array{mixed.dlina, mixed.k_dlina, mixed.stsr, mixed.dwl, statistics.overheadLines.dw,
                            statistics.cableLines.dw}),
                Pointwise(DoubleEq(), std::array{8.0, 2.0, 515.0, 0.15, 0.3, 0.4}));
    ASSERT_THAT(statistics.totals, ElementsAre(Field(&StructureTotal::name, "ЦП 1")));
    EXPECT_EQ(statistics.totals[0].dl_35, 6);
    EXPECT_EQ(statistics.totals[0].dl_90kb, 2);
    EXPECT_EQ(statistics.stock.lines.begin()->second[1].dl_lvb, 6);
    EXPECT_EQ(statistics.stock.transformers.at(630)[1].sn_tr, 1);

    previewStatistics(context, district);
    EXPECT_THAT(user.previews, ElementsAre(Field(&Report::layout, "sum_fid")));
}

} // namespace
} // namespace tiz::tiz10
