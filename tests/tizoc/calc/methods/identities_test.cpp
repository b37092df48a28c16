// The methods differ only in their regimes and weights, so on the same regime they must agree exactly.

#include "tizoc/calc/days/calculated_days.h"
#include "tizoc/calc/days/stage_files.h"
#include "tizoc/calc/methods/basic_methods.h"
#include "tizoc/calc/methods/mean_powers.h"
#include "tizoc/calc/methods/month_coefficients.h"
#include "tizoc/calc/methods/scheme_methods.h"
#include "tizoc/calc/outages/outage_method.h"
#include "tizoc/calc/telemetry/case_files.h"
#include "tizoc/calc/telemetry/hourly_method.h"
#include "tizoc/calc/telemetry/telemetry_sets.h"
#include "tizoc/calc/transit/transit_method.h"
#include "tizoc/core/registers.h"
#include "tizoc/support/method_fixture.h"

#include <gmock/gmock.h>

namespace tiz::tizoc {
namespace {

// March has 31 days of 24 hours; the period must match the month set in the fixture.
constexpr double hours = 744;
constexpr double kz = 0.8;
// Equals 1.08325 for the fill factor 0.8. It's written out here so that the tests don't take it
// from the code they check.
constexpr double formFactor = 0.333 / kz + 0.667;

// The tolerance is relative, with 1 added so that an expected zero still allows a difference of
// 1e-9.
void expectSame(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-9 * (1 + std::abs(expected)));
}

double loadLosses(const EnergyLosses& row) {
    return row.pot_ple + row.pot_pte;
}

/// The demo network at its mean loads, with corona, flat graphs, and no outages, groups or points.
class MethodIdentities : public testing::Test, protected TestFolder {
protected:
    MethodIdentities() : TestFolder(FolderContent::Demo) {
        changeSettings([](Settings& settings) {
            setMarch2023(settings);
            settings.wp_lin = 30;
            settings.wp_xx = 12;
            settings.tayr = 0.6;
            settings.k_for = 1.2;
        });
        context.calculation.ras_kor = true;
        Network network = atMeanPowers(currentNetwork(tables), hours);
        for (Node& node : network.nodes)
            node.gr_pl = node.gr_ql = node.gr_pg = node.gr_qg = 1;
        setNetwork(network);
        tables.linotkl.clear();
        // Places are numbered from 1 to the size inclusive, and zero leaves a place without a
        // node. Leftover groups or points of the demo data would make the methods differ.
        for (const registers::Numbers& list : {registers::transitGroups[0], registers::telemetryPoints})
            for (int place = 1; place <= list.size; ++place)
                list.set(tables.name_r, place, 0);
    }

    // Lists the same network twice, for 10.1 and 20.9 days, which add up to the 31 of the month. A
    // fill factor of 0.05 taken literally would give a form factor of 0.333 / 0.05 + 0.667 =
    // 7.327, so the totals can agree with those of a single regime only if it doesn't enter the
    // weights as given.
    void splitIntoSchemes(SchemeList list) {
        writeNetworkCase(folder.filePath("whole.u"), currentNetwork(tables));
        for (const auto& [days, fillFactor] : {std::pair{10.1, kz}, {20.9, 0.05}})
            tables.comm_inf.append(
                {.kzgr = fillFactor, .t_sr = days, .sxema = "whole.u", .n_ras = static_cast<int>(list)});
    }

    void expectTotals(const std::vector<EnergyLosses>& expected) {
        const std::vector<EnergyLosses> actual = tables.poten.rows();
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t row = 0; row < actual.size(); ++row) {
            EXPECT_EQ(actual[row].nomer, expected[row].nomer);
            for (const Column& column : tables.poten.columns())
                expectSame(column.get(&actual[row]).toDouble(), column.get(&expected[row]).toDouble());
        }
    }

    /// The load losses of the whole network without the extra ones.
    double networkLoadLosses() const {
        // Row 10009 includes the extra losses entered in the settings, which don't depend on the
        // regime and would spoil a comparison by factors.
        return loadLosses(lossRow(tables, "10009")) - loadLosses(lossRow(tables, "10008"));
    }

    // One equal set for each of the 744 hours, so the hourly method solves the mean regime
    // throughout and can serve as the reference.
    void runConstantSets() {
        tables.nabor_ti.replaceAll(constantSets(744, 150));
        runHourlyTelemetry(context, [](const HourlyProgress&) {});
    }
};

TEST_F(MethodIdentities, VariantsOfAverageLoadsRepeatItWhenNothingVaries) {
    runAverageLoads(context, GraphShape::FromFillFactor);
    const std::vector<EnergyLosses> average = tables.poten.rows();
    // Without corona losses the comparisons below would pass even if a variant left them out.
    ASSERT_GT(lossRow(tables, "10009").pot_kor1, 0);

    runTransitNetting(context);
    expectTotals(average);
    runOutages(context);
    expectTotals(average);
    splitIntoSchemes(SchemeList::AverageLoads);
    runSchemes(context, SchemeList::AverageLoads);
    expectTotals(average);
    EXPECT_EQ(tables.potsum[1].nom_ras, 5);
    // A regime that wasn't calculated would be reported here, so an empty list also shows that the
    // runs were complete.
    EXPECT_THAT(user.messages, testing::IsEmpty());
}

TEST_F(MethodIdentities, MaximumLossesBySchemesDifferOnlyInConsumption) {
    runMaximumLosses(context, GraphShape::FromFillFactor);
    const EnergyLosses whole = lossRow(tables, "10009");
    splitIntoSchemes(SchemeList::MaximumLosses);
    runSchemes(context, SchemeList::MaximumLosses);

    expectSame(lossRow(tables, "10009").pot_sum, whole.pot_sum);
    expectSame(lossRow(tables, "10009").pot_sum1, whole.pot_sum1);
    // The plain method takes the consumption as the maximum load times the fill factor; by schemes
    // it is booked without that 0.8.
    expectSame(lossRow(tables, "10009").sum_pl, whole.sum_pl / kz);
}

TEST_F(MethodIdentities, LoadLossesOfTheMeanRegimeDifferByEachMethodsFactor) {
    runConstantSets();
    const double direct = networkLoadLosses();
    // Copied before the other methods run, since each of them replaces the rows of losses.
    const EnergyLosses reference = lossRow(tables, "10009");
    // The factor applies to the load losses alone. No-load, insulation and corona losses depend on
    // the hours and must stay equal, and the extra losses stay at 30 + 12 = 42. The last argument
    // is the share of consumption, which is 0.8 for maximum losses.
    const auto expectFactor = [&](const char* method, double factor, double consumptionShare = 1) {
        SCOPED_TRACE(method);
        const EnergyLosses total = lossRow(tables, "10009");
        expectSame(networkLoadLosses(), direct * factor);
        expectSame(total.pot_pxx, reference.pot_pxx);
        expectSame(total.pot_piz, reference.pot_piz);
        expectSame(total.pot_kor, reference.pot_kor);
        expectSame(total.sum_pl, reference.sum_pl * consumptionShare);
        expectSame(lossRow(tables, "10008").pot_sum, 42);
    };
    const double vday = VDAY(3, 2023, 0.8);

    runMaximumLosses(context, GraphShape::FromFillFactor);
    // 1.04 x 0.64 x 1.08325 = 0.721, the same ratio as 536.43 h to 744 h.
    expectFactor("1", 1.04 * kz * kz * formFactor, kz);
    runMaximumLosses(context, GraphShape::Exact);
    expectFactor("1, exact", 1.04 * 0.6 * TDAY(3, 2023, 0.8), kz);
    runAverageLoads(context, GraphShape::FromFillFactor);
    expectFactor("2", 1.03 * formFactor);
    runAverageLoads(context, GraphShape::Exact);
    expectFactor("2, exact", 1.03 * 1.2 * vday);
    // A form factor can't be below 1, so the exact variant is expected to fall back to the one
    // derived from the fill factor.
    changeSettings([](Settings& settings) { settings.k_for = 0.9; });
    runAverageLoads(context, GraphShape::Exact);
    expectFactor("2, impossible form factor", 1.03 * formFactor);

    // The stage files are built from the current network and must exist before the method of
    // calculated days reads them.
    razmn(context, StageBuild::Create);
    runCalculatedDays(context);
    expectFactor("3", 1.02 * vday);

    // Puts the generation of node 216 into the first slot of each set, the slot that belongs to
    // the only node in the list passed below. The prepared cases then repeat the mean regime, and
    // only the factor 1.03 remains.
    for (const RowId id : tables.nabor_ti.ids()) {
        tables.nabor_ti.edit(id).p[0] = node(216).p_gen;
        tables.nabor_ti.edit(id).q[0] = node(216).q_gen;
    }
    prepareTelemetryCases(context, {216});
    runSchemes(context, SchemeList::TelemetryRegimes);
    expectFactor("6", 1.03);
}

TEST_F(MethodIdentities, WhatEntersTheNetworkIsConsumedOrLost) {
    // A tighter limit keeps the leftover imbalance of the power flows, summed over the month,
    // within the 0.01 allowed at the end.
    changeSettings([](Settings& settings) { settings.max_neb = 1e-7; });
    runConstantSets();

    double inflow = lossRow(tables, "10019").sum_pl;
    // A balancing node shows what it supplies as a negative load, so its sign is turned; other
    // nodes add their generation.
    for (const Node& node : tables.uzl)
        inflow += node.tip_uz == NodeType::Balancing ? -node.wp_load : node.wp_gen;
    // Insulation, corona and extra losses are outside the equations of the network.
    const EnergyLosses total = lossRow(tables, "10009");
    // The extra no-load losses are part of the total row but never flowed through the network, so
    // they are taken out.
    const double noLoadLosses = total.pot_pxx - lossRow(tables, "10008").pot_pxx;
    EXPECT_NEAR(inflow - total.sum_pl, networkLoadLosses() + noLoadLosses, 0.01);
}

TEST_F(MethodIdentities, DesignDayAgreesWithTelemetryOfTheSameGraph) {
    for (const RowId id : tables.uzl.ids()) {
        Node& node = tables.uzl.edit(id);
        node.gr_pl = node.gr_ql = 2;
        // Generation is set to zero, so only the consumption follows the graph in both methods.
        node.wp_gen = node.wq_gen = 0;
    }
    tables.nabor_ti.replaceAll(constantSets(744, 0));
    context.calculation.n_tipgr = 2;
    // Fills sets that already exist, so the 744 of them have to be in the table first.
    fillConsumptionFromGraph(context);
    HourlyProgress shown;
    // Keeps only the latest report; its set number 744 proves that the callback went on to the
    // last hour.
    runHourlyTelemetry(context, [&](const HourlyProgress& progress) { shown = progress; });
    const double direct = networkLoadLosses();

    double branchLosses = 0;
    for (const Branch& branch : tables.vtv)
        branchLosses += branch.pot_w / 1000;
    // Branch energies are a thousand times smaller units than the rows of losses, hence the
    // division; the limit is looser than in expectSame().
    EXPECT_NEAR(branchLosses, direct, direct * 1e-5);
    expectSame(shown.totalLoadLosses / 1000, direct);
    EXPECT_EQ(shown.set, 744);

    razmn(context, StageBuild::Create);
    runCalculatedDays(context);
    // The design day must give the hourly result times 1.02 x 1.039567 = 1.0604, although the
    // loads now vary over the day.
    expectSame(networkLoadLosses(), direct * 1.02 * VDAY(3, 2023, 0.8));
}

} // namespace
} // namespace tiz::tizoc
