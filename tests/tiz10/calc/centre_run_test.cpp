/*
 * Checks the loss calculation of a supply centre by changing table rows, running the calculation
 * and reading the results from the same rows. Most tests start from an example feeder with the
 * branches 0-1, 1-2, 1-3 and 2-4, where 1-3 and 2-4 are transformers, and alter one input at a
 * time. Remarks of a run are read from the message log, and the result code tells a refusal from a
 * warning. As a run overwrites its rows, a test that compares two runs copies the first result
 * before starting the second. The last tests use the demo folder and the calendar functions in the
 * same way.
 */
#include "tiz10/calc/example_feeder.h"

#include "tiz10/calc/feeder/feeder_case.h"

#include "tiz10/calc/scheme/feeder_check.h"
#include "tiz10/calc/totals/roll_up.h"

#include <complex>

namespace tiz::tiz10 {
namespace {

using namespace testing;

struct CentreRun : ExampleFeeder {
    // The figures hang together: 2.656 + 1.288 + 1.716 + 0.163 gives the total of 5.823, and 216
    // less that total gives the 210.2 delivered. The maximum load is twice the average one: 216
    // thousand kWh over 720 h is 300 kW, hence 600. A change that moves one figure should move its
    // partners too.
    void expectKnownLosses() {
        const Feeder& f = feeder();
        EXPECT_EQ(f.kod_ur, ResultCode::Ok);
        EXPECT_EQ(f.enerp, 216);
        EXPECT_DOUBLE_EQ(f.dwp_suml, 2.656);
        EXPECT_DOUBLE_EQ(f.dwp_sumt, 1.288);
        EXPECT_NEAR(f.dwp_sumxx, 1.716, 5e-4);
        EXPECT_NEAR(f.dw_izol, 0.1627, 5e-5);
        EXPECT_NEAR(f.dwps, 5.823, 5e-4);
        EXPECT_NEAR(f.ener04, 210.2, 0.05);
        EXPECT_NEAR(f.dp_suml, 11.18, 5e-3);
        EXPECT_NEAR(f.dp_sumt, 5.422, 5e-4);
        EXPECT_NEAR(f.dp_sumx, 2.609, 5e-4);
        EXPECT_NEAR(f.p_sum, 600, 1e-9);
        EXPECT_NEAR(f.d_u, 2.808, 5e-4);
    }

    // Hangs a 0.4 kV line on node 4 that is described by count and length, with no sections of its
    // own. Its losses go to dwp04, which expectKnownLosses leaves alone, so the known figures hold
    // with this line and without it.
    void addGeneralisedLine() {
        addLine(tables, feederKey, {}, [](Line04& line) {
            line.nyzlk = 4;
            line.kol_vo = 12;
            line.dlina = 4;
        });
    }

    // Looks at the feeder and at the centre, because a feeder that is refused after a sound run
    // must not leave its old losses in either row.
    void expectNoLosses() {
        EXPECT_EQ(feeder().dwp_sum + feeder().dwp_sumxx + feeder().dwp04, 0);
        EXPECT_EQ(centre().dwp_sum + centre().dwp_sumxx + centre().dwp04, 0);
    }
};

// The equivalent resistances are there before the first calculation, as they depend on the scheme
// alone. After it, the same losses must turn up in the report, in the stored folder and in the
// totals of the district and above.
TEST_F(CentreRun, ExampleIsCalculatedReportedAndRolledUp) {
    EXPECT_THAT(user.previews, IsEmpty());
    EXPECT_NEAR(feeder().re_lin, 2.242, 5e-4);
    EXPECT_NEAR(feeder().re_tr, 1.233, 5e-4);
    addGeneralisedLine();

    calculate();
    expectKnownLosses();
    EXPECT_GT(feeder().dwp04, 0);
    ASSERT_THAT(user.previews, SizeIs(1));
    EXPECT_EQ(user.previews[0].layout, "potery");
    EXPECT_THAT(user.previews[0].plainText(),
                AllOf(HasText("Фидер 1"), HasText("Всего по 10 кВ"), HasText("5.823")));

    // A copy, not a reference: the second run writes to the same row. Equal rows show that a run
    // does not take its own results for new input.
    const Feeder first = feeder();
    calculate();
    EXPECT_TRUE(equalRows(feeder(), first));
    folder.commit();
    // Opened as a second folder over the same path, so that the rows come from the disk and not
    // from the tables in memory.
    Folder reopened(dir.path(), Folder::Access::ReadOnly);
    EXPECT_TRUE(equalRows(Tables(reopened).fider[1], first));

    // The last row of a roll-up is its total, and with a single feeder it must equal that feeder's
    // own figure.
    EXPECT_DOUBLE_EQ(ras_res(context, districtKey).rows.back().dwps, first.dwps);
    EXPECT_DOUBLE_EQ(ras_pes(context, {1})->rows.back().dwp04, first.dwp04);
}

// Reactance may be negative where resistance may not: the SpoiltFeeder cases below expect a
// negative zr to stop the feeder. The scheme is edited after the catalogue so that its equivalents
// are worked out with the new values.
TEST_F(CentreRun, NegativeReactancesOfTheCataloguesAreCalculatedWith) {
    catalogueWire(tables, "AC- 35").zx = -0.4; // a series capacitor
    catalogueTransformer(tables, "TM- 630").x_t = -8.52;
    editScheme();
    calculate();
    EXPECT_EQ(feeder().kod_ur, ResultCode::Ok);
    EXPECT_GT(feeder().dwp_suml, 0);
    EXPECT_THAT(messages(), Not(Contains(HasText("отрицательное"))));
}

// The wire 0-2 closes the ring 0-1-2. The edit itself reports it, and the calculation then refuses
// the feeder with a message of its own. The earlier sound run matters, as it leaves losses that
// the refusal has to wipe.
TEST_F(CentreRun, RingStopsTheFeederUntilItIsRemoved) {
    addGeneralisedLine();
    calculate();
    editScheme([](auto& sections) { sections.append(wire(0, 2)); });
    EXPECT_THAT(messages(), Contains(HasText("образует кольцо")));

    calculate();
    EXPECT_THAT(messages(), ElementsAre(HasText("= ЦП 1 ="), HasText("Фидер - Фидер 1"),
                                        "**** Дана неверная информация об участках фидера"));
    expectNoLosses();
    EXPECT_EQ(centre().kod_ur, ResultCode::Failed);

    // Thirty days off cover the whole period, so there would be nothing to calculate, yet the
    // fault of the scheme must still show in the result code.
    feeder().podkl = 30;
    calculate();
    EXPECT_EQ(feeder().kod_ur, ResultCode::FaultyData) << "a month switched off does not mend the scheme";
    feeder().podkl = 0;
    // The supply is entered anew before the figures are compared, since the known losses hold for
    // 216 alone.
    feeder().enerp = 216;

    // The ring wire was appended, so it has the last id.
    editScheme([](auto& sections) { sections.remove(sections.ids().back()); });
    calculate();
    expectKnownLosses();
}

// Swapping the ends of rows 2 and 4 leaves the network as it was, so losses and voltages must not
// change. The direction of flow has to come from the tree that starts at node 0, not from the
// order in which the ends were typed.
TEST_F(CentreRun, SectionsMayBeEnteredAgainstTheFlow) {
    addGeneralisedLine();
    calculate();
    // Copied before the swap, after which the same section is found as 2-1.
    const FeederSection along = section(1, 2);
    const double busVoltage = tables.fid04[1].umx;

    editScheme([](auto& sections) {
        for (const RowId id : {2, 4})
            std::swap(sections.edit(id).nyzln, sections.edit(id).nyzlk);
    });
    calculate();
    expectKnownLosses();
    EXPECT_EQ(section(2, 1).dw, along.dw);
    EXPECT_EQ(tables.fid04[1].umx, busVoltage);
}

// Works the feeder out a second way, with complex currents and voltages iterated to a steady
// state, and allows the program 0.1% of difference for lines and 0.5% for transformers. Energies,
// impedances and transformer losses come from the calculated sections; the currents and voltages
// do not.
TEST_F(CentreRun, LossesAgreeWithAnExactComplexSweep) {
    using Complex = std::complex<double>;
    section(0, 1).kodel = "AC- 35";
    calculate();

    // The final loads are what enters each transformer less what is lost in it, in MW at average load.
    const auto entering = [](const FeederSection& s) { return Complex(s.wp_tek, s.wq_tek) / 720e3; };
    const auto impedance = [](const FeederSection& s) { return Complex(s.r_sum, s.x_sum); };
    // The branch at index node - 1 ends in that node, and parent names the node it comes from.
    // Parents have lower numbers than their children, and both loops of the sweep rely on that. A
    // new branch must keep this order.
    const std::array branches{section(0, 1), section(1, 2), section(1, 3), section(2, 4)};
    constexpr std::array parent{0, 0, 1, 1, 2};
    std::array<Complex, 5> z{}, load{}, noLoad{}, current{}, voltage{};
    for (int node = 1; node <= 4; ++node) {
        const FeederSection& s = branches[node - 1];
        // r_sum and x_sum add up from the supply to the end of a section, so a branch's own
        // impedance is the difference from its parent's. Node 1 starts at the supply and has
        // nothing to subtract.
        z[node] = impedance(s) - (node == 1 ? 0 : impedance(branches[parent[node] - 1]));
        if (s.isTransformer()) {
            noLoad[node] = Complex(s.dpx, s.dqx) / 1e3;
            load[node] = entering(s) - noLoad[node] - Complex(s.dp - s.dpx, s.dq - s.dqx) / 2e3;
        }
    }
    // The supply voltage is a mean of squares weighted 0.7 for 10.5 kV and 0.3 for 10 kV: the root
    // of 107.175, about 10.35 kV. It is also the first guess for the other nodes; node 0 keeps it,
    // as the loop that updates voltages begins at 1.
    voltage.fill(std::sqrt(0.7 * 10.5 * 10.5 + 0.3 * 10 * 10));
    for (int pass = 0; pass < 50; ++pass) {
        std::array<Complex, 5> drawn{};
        // Currents are summed from the far ends to the supply, so a node has the draw of its
        // children before its own current is formed. The loop after it goes the other way, because
        // a voltage needs that of its parent from the same pass.
        for (int node = 4; node >= 1; --node) {
            current[node] = drawn[node] + std::conj(load[node] / voltage[node]);
            // The no-load draw is taken at the parent's voltage and left out of current[node], so
            // it loads the lines upstream but not the transformer's own impedance.
            drawn[parent[node]] += current[node] + std::conj(noLoad[node] / voltage[parent[node]]);
        }
        for (int node = 1; node <= 4; ++node)
            voltage[node] = voltage[parent[node]] - z[node] * current[node];
    }
    // MW over kV gives kA, and kA squared times ohms gives MW. The factor 4e3 turns that into kW
    // and raises it to the maximum load, which is twice the average and so loses four times as
    // much.
    const auto peakLoss = [&](int node) { return 4e3 * std::norm(current[node]) * z[node].real(); };
    EXPECT_THAT(feeder().dp_suml, Within(peakLoss(1) + peakLoss(2), 0.001));
    EXPECT_THAT(feeder().dp_sumt, Within(peakLoss(3) + peakLoss(4), 0.005));
}

// Two like lines of length 10 side by side act as one of length 5, so the known losses stand. The
// second is entered from 2 to 1 to show that parallels are recognised whichever way round they
// are.
TEST_F(CentreRun, ParallelLinesShareOneBranch) {
    section(1, 2).dl = 10;
    addSection(wire(2, 1, 10, "AC- 35"));
    calculate();
    expectKnownLosses();
    EXPECT_EQ(section(1, 2).p_rab, section(2, 1).p_rab);
    EXPECT_NEAR(section(1, 2).wp_tek + section(2, 1).wp_tek + section(1, 3).wp_tek, section(0, 1).wp_tek,
                1000);
}

// Without a meter the supply is the corrected load plus losses: 72 · 1.25 = 90, and dwps on top.
// The feeder keeps the 72 that was entered; if it kept 90, a later run would correct it again to
// 112.5.
TEST_F(CentreRun, UnmeteredSupplyIsDerivedOnceWhateverTheLoadCorrection) {
    feeder().kol_uch = true;
    context.options.pk_nagr = 1.25;
    addGeneralisedLine();
    calculate();
    EXPECT_NEAR(centre().enerp, 72 * 1.25 + feeder().dwps, 0.002);
    EXPECT_NEAR(feeder().ener04, 72, 1e-9) << "stored as entered, like the supply";
    EXPECT_NEAR(tables.fid04[1].w_ras, 90, 1e-9);
    EXPECT_NEAR(centre().ener04, 90, 1e-9);
}

// The transit of 36 thousand kWh is 0.05 MW over 720 h. With the option off it is reported apart
// from the delivered energy; with it on, the centre's supply drops by the transit and by the
// losses that the transit causes.
TEST_F(CentreRun, TransitIsCountedOrLeftOutWithItsLosses) {
    editScheme([](auto& sections) { sections.append(transformer(1, 5, "Транзит", 36)); });
    calculate();
    EXPECT_EQ(centre().w_stor, 36);
    EXPECT_NEAR(feeder().ener04, 216 - 36 - feeder().dwps, 0.5);

    context.options.p_tranz = true;
    calculate();
    const double lossFactor = 3.475 * 1.36 / 107.175;
    // Losses follow the square of the load, and 0.3² - 0.25² = 0.05 · 0.55. So the supply falls
    // from 0.3 to 0.25 MW and by a further 0.0012 MW of losses, which leaves about 179.1 thousand
    // kWh.
    EXPECT_NEAR(centre().enerp, 720 * (0.3 - 0.05 - lossFactor * 0.05 * 0.55), 0.001);
    EXPECT_EQ(centre().w_stor, 0);
}

// The first run fills the section with results. Without it the zeros would prove nothing, as the
// fields might never have been written.
TEST_F(CentreRun, SwitchedOffSectionKeepsNoResults) {
    calculate();
    section(1, 3).podkt = true;
    calculate();
    const FeederSection& off = section(1, 3);
    EXPECT_THAT((std::array{off.dw, off.dwx, off.dp, off.dpx, off.u_rab, off.wp_tek}), Each(0));
}

TEST_F(CentreRun, SwitchedOffFeederKeepsNoResultsInItsSections) {
    calculate();
    feeder().podkl = 30;
    calculate();
    for (const FeederSection& off : tables.uch_fid)
        EXPECT_THAT((std::array{off.dw, off.dwx, off.dpx, off.wp_tek}), Each(0));
    // The load is input, so it has to survive where the results are cleared.
    EXPECT_EQ(section(1, 3).nagr, 72);
}

TEST_F(CentreRun, CableAboveTheTableTakesItsLastColumn) {
    tables.kat_lin.append({.name = "KA-400", .zr = 0.08, .s_prov = 400, .tip_prov = true});
    section(0, 1).kodel = "KA-400";
    calculate();
    // In thousand kWh: 4560 Wh per km and day for 2 km and 30 days is 0.2736. A cross-section of
    // 400 takes this last value and does not count as zero.
    EXPECT_NEAR(feeder().dw_izol, 4560 * 2 * 30 / 1e6, 1e-12);
}

// With a fill factor of 1 and umax brought down to 10, load and voltage are constant, so both
// methods describe the same day. The average-load method multiplies load losses by 0.99, hence the
// division; no-load losses carry no such factor and are compared directly.
TEST_F(CentreRun, ConstantLoadByHoursEqualsTheAverageLoadAtFullFill) {
    centre().umax = 10;
    centre().k_zapol = 1;
    calculate();
    const Feeder average = feeder();

    tables.tip_gr.edit(1).stup.fill(100);
    centre().tip_graph = GraphMode::HourlyGraphs;
    calculate();
    EXPECT_EQ(feeder().vid_ras, GraphMode::HourlyGraphs);
    EXPECT_THAT(feeder().dwp_suml, Within(average.dwp_suml / 0.99, 0.002));
    EXPECT_THAT(feeder().dwp_sumt, Within(average.dwp_sumt / 0.99, 0.002));
    EXPECT_THAT(feeder().dwp_sumxx, Within(average.dwp_sumxx, 0.001));
    EXPECT_NEAR(section(0, 1).wp_tek, 216e3, 100);
}

// Half a day at 50 and half at 150 keep the mean at 100, so the 300 kW of average load become 150
// and 450. The minimum regime therefore has a third of the maximum drop and starts from umin, not
// umax.
TEST_F(CentreRun, HourlyBusVoltageFollowsTheLoad) {
    auto& steps = tables.tip_gr.edit(1).stup;
    std::fill(steps.begin(), steps.begin() + 12, 50);
    std::fill(steps.begin() + 12, steps.end(), 150);
    centre().tip_graph = GraphMode::HourlyGraphs;
    calculate();
    const FeederSection& head = section(0, 1);
    // kW times ohms over 1000 gives kV², which is divided by the bus voltage to get the drop in
    // kV.
    const double drop = (head.p_rab * head.r_sum + head.q_rab * head.x_sum) / 1000;
    EXPECT_NEAR(head.p_rab, 450, 0.5);
    EXPECT_NEAR(head.u_rab, 10.5 - drop / 10.5, 1e-4);
    EXPECT_NEAR(head.u_rmn, 10 - drop / 3 / 10, 1e-3);
    EXPECT_DOUBLE_EQ(feeder().k_min, 1.0 / 3);
}

// The whole log is compared, so the headings of the centre and the feeder must come once and
// before the remark. The mark is unknown in a section of the 0.4 kV line, not in the feeder's own
// scheme.
TEST_F(CentreRun, MessagesOfALineSchemeStandUnderItsFeeder) {
    LineSection unknownWire = span(0, 1);
    unknownWire.kodel = "AC- 99";
    addLine(tables, feederKey, {unknownWire}, [](Line04& line) { line.nyzlk = 4; });
    calculate();
    EXPECT_THAT(messages(), ElementsAre(HasText("= ЦП 1 ="), HasText("Фидер - Фидер 1"),
                                        HasText("-неверная марка AC- 99")));
}

// A transformer loaded by its load factor follows a graph of its own with the feeder's fill factor, since its
// form shows no fill factor of its own; with none at all, the feeder is not calculated.
TEST_F(CentreRun, TransformerWithItsOwnGraphKeepsTheFeedersFillFactor) {
    centre().tip_graph = GraphMode::HourlyGraphs;
    section(2, 4).tip_nagr = LoadKind::LoadFactor;
    section(2, 4).nagr = 0.5;
    calculate();
    const FeederSection byFeederGraph = section(2, 4);
    // The rating of 630 at a load factor of 0.5 and a fill factor of 0.5 over 720 h is about 113
    // thousand kWh. A transformer that had lost its load would stay far below the limit.
    EXPECT_GT(byFeederGraph.wp_tek, 100e3);

    // Graph 1 is the one the feeder already uses, so nothing may change but the road by which the
    // graph is found. The section's own fill factor of 0 must not be taken for a load of nothing.
    section(2, 4).ind_graf = true;
    section(2, 4).tip_graf = 1; // the feeder's own
    section(2, 4).k_zapol = 0;
    calculate();
    EXPECT_DOUBLE_EQ(section(2, 4).wp_tek, byFeederGraph.wp_tek);
    EXPECT_DOUBLE_EQ(section(2, 4).p_rab, byFeederGraph.p_rab);

    feeder().k_zapol = 0;
    calculate();
    EXPECT_THAT(messages(), Contains("**** Трансформатор TM- 630 (участок    2-   4): не задан коэффициент "
                                     "заполнения графика фидера. Фидер не рассчитан"));
    EXPECT_EQ(feeder().kod_ur, ResultCode::Failed);
    EXPECT_EQ(section(2, 4).wp_tek, 0);

    section(2, 4).podkn = true; // carries no load, so needs no fill factor
    calculate();
    EXPECT_EQ(feeder().kod_ur, ResultCode::Ok);
}

// The classes change at 8 and at 12 kV, so both limits are tried from just below and at the value
// itself. The row is a copy, and the constants are read from CentreCase directly without a run.
// The 226 W of cable insulation over 720 h are the 0.1627 thousand kWh of the known losses.
TEST_F(CentreRun, VoltageClassSetsTheConstantsOfTheCentre) {
    struct Class {
        double unom, ratio, reactanceFactor, insulation; // insulation of 2 km of 95 mm² cable, W
    };
    for (const Class c : {Class{7.99, 6.3 / 0.4, 1.0, 1507 / 12.0}, Class{8, 10.5 / 0.4, 1.2, 226},
                          Class{11.99, 10.5 / 0.4, 1.2, 226}, Class{12, 21 / 0.4, 1.2, 5260 / 12.0}}) {
        Centre row = centre();
        row.unom = c.unom;
        const CentreCase run(context, row, 30);
        EXPECT_DOUBLE_EQ(run.constants.kt_tr, c.ratio) << c.unom;
        EXPECT_DOUBLE_EQ(run.constants.reactanceFactor, c.reactanceFactor) << c.unom;
        EXPECT_DOUBLE_EQ(run.constants.insulationLoss(95) * 2, c.insulation) << c.unom;
    }
}

TEST_F(CentreRun, FeederAboveTheSectionLimitIsSkippedWithoutAMessage) {
    // Adds 446 wires to the four branches of the example, which makes exactly 450. The wire added
    // after the first run is the 451st, and the feeder is then left out with empty results, yet
    // with the code Ok.
    for (int node = 4; node < 450; ++node)
        addSection(wire(node, node + 1, 0.01));
    calculate();
    EXPECT_GT(feeder().dwp_sum, 0) << "450 branches are within the limit";

    addSection(wire(450, 451, 0.01));
    calculate();
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(feeder().dwp_sum + feeder().dwps + feeder().p_sum, 0);
    EXPECT_EQ(feeder().kod_ur, ResultCode::Ok);
}

/// kWh lost in the example's overhead section 1-2 per unit of the energy factor of the average-load method.
constexpr double exampleLineLosses = 2003.905118 / 31680;

// One way to describe the load of the average-load method, with the factors that a run should
// derive from it.
struct LoadShape {
    const char* name;
    std::function<void(ExampleFeeder&)> set;
    int mode;
    double peakRatio;     ///< maximum over average load
    double centreMinimum; ///< the default minimum-load coefficient of the centre
    double energyFactor;  ///< kWh per day lost at the average load per MW of losses
};

struct AverageLoadShape : CentreRun, WithParamInterface<LoadShape> {};

// The example's loads are given by energy or by rating, so the flow is the same in every case and the
// energy losses of the overhead line follow the energy factor alone.
TEST_P(AverageLoadShape, SetsTheFactorsOfTheFeederAndOfItsLosses) {
    // The setter works on the fixture itself, so it has to come before the run that reads the
    // tables.
    GetParam().set(*this);
    calculate();
    const Feeder& f = feeder();
    EXPECT_EQ(f.vid_ras, GetParam().mode);
    // Whichever factor was entered, the run writes the other: a fill factor of 0.5 gives a peak
    // ratio of 2, and a form factor of 1.2 gives a peak ratio of 1.6 and so a fill factor of
    // 0.625.
    if (GetParam().mode == GraphMode::FillFactor)
        EXPECT_NEAR(f.k_zapr, GetParam().peakRatio, 1e-12);
    else
        EXPECT_NEAR(f.k_zapol, 1 / GetParam().peakRatio, 1e-12);
    EXPECT_NEAR(centre().k_min, GetParam().centreMinimum, 1e-12);
    EXPECT_NEAR(f.k_min, GetParam().centreMinimum, 1e-12);
    EXPECT_THAT(section(1, 2).dw, Within(exampleLineLosses * GetParam().energyFactor, 1e-6));
}

void formFactor(ExampleFeeder& e, double value) {
    e.centre().tip_graph = GraphMode::FormFactor;
    e.centre().k_zapol = value;
}

void ownFillFactor(ExampleFeeder& e, double value) {
    e.feeder().ind_graf = true;
    e.feeder().k_zapol = value;
}

// April 2024 begins on a Monday: 8 days off of 30. With a day off at 0.8 of a working day the load
// losses rise by 30 · (22 + 0.64 · 8) / (22 + 6.4)².
constexpr double aprilWithLightDaysOff = 30 * 27.12 / (28.4 * 28.4);

// 24000 is 24 h times 1000 kW per MW. A form factor F multiplies it directly; a peak ratio K gives
// 8000 · (K + 2), so F = 1.2 matches K = 3 · 1.2 - 2 = 1.6. The default minimum is the fill factor
// squared or 1 / F². The last factor is 0.99, or 1.02 for a graph of current. The first case
// yields 31680, the divisor in exampleLineLosses, and so expects 2003.9 kWh.
const std::vector<LoadShape> loadShapes{
    {"FillFactor", [](auto&) {}, GraphMode::FillFactor, 2, 0.25, 8000 * 4 * 0.99},
    {"FillFactorOfCurrent", [](auto& e) { e.context.options.pigr = GraphKind::Current; },
     GraphMode::FillFactor, 2, 0.25, 8000 * 4 * 1.02},
    {"CentreFillFactor", [](auto& e) { e.centre().k_zapol = 0.7; }, GraphMode::FillFactor, 1 / 0.7, 0.49,
     8000 * (1 / 0.7 + 2) * 0.99},
    {"FormFactor",
     [](auto& e) {
         formFactor(e, 1.2);
         e.context.options.pigr = GraphKind::Current;
         e.context.options.pk_free = 0.8;
     },
     GraphMode::FormFactor, 1.6, 1 / 1.44, 24000 * 1.2 * 1.02 * aprilWithLightDaysOff},
    {"CentreFormFactor", [](auto& e) { formFactor(e, 1.1); }, GraphMode::FormFactor, 1.3, 1 / 1.21,
     24000 * 1.1 * 0.99},
};

INSTANTIATE_TEST_SUITE_P(CentreRun, AverageLoadShape, ValuesIn(loadShapes),
                         [](const auto& test) { return test.param.name; });

// A centre whose default minimum load lies above what the feeder's own graph would allow, with the
// losses expected all the same.
struct CentreMinimum {
    const char* name;
    std::function<void(ExampleFeeder&)> set;
    double minimum;      ///< the centre's, which the feeder takes
    double energyFactor; ///< as in LoadShape
    bool checksMinimum;  ///< whether a minimum above the feeder's own fill factor is warned of
};

struct InheritedMinimum : CentreRun, WithParamInterface<CentreMinimum> {};

// A feeder with a graph of its own but no minimum load takes the centre's, above the feeder's own fill factor
// though it is. The first run stores it in the feeder, and the next finds it there.
TEST_P(InheritedMinimum, IsNoFaultOfTheFeeder) {
    GetParam().set(*this);
    feeder().ind_graf = true;
    feeder().k_min = 0;
    // The second pass matters, as the feeder's k_min is then no longer 0 but the value stored by
    // the first, and it must still be accepted.
    for (int run = 1; run <= 2; ++run) {
        calculate();
        EXPECT_THAT(messages(), Not(Contains(HasText("не рассчитан")))) << "run " << run;
        EXPECT_EQ(feeder().kod_ur, ResultCode::Ok);
        EXPECT_NEAR(feeder().k_min, GetParam().minimum, 1e-12);
        const FeederSection& overhead = section(1, 2);
        EXPECT_NEAR((centre().umin - overhead.u_rmn) / (centre().umax - overhead.u_rab), GetParam().minimum,
                    1e-9)
            << "the drop at minimum load is k_min times that at maximum load";
        EXPECT_THAT(overhead.dw, Within(exampleLineLosses * GetParam().energyFactor, 1e-6));
        EXPECT_GT(feeder().dwps, 0);
        EXPECT_DOUBLE_EQ(centre().dwps, feeder().dwps);
    }

    // As the user types it in a workbook or a spreadsheet, and the form shows it.
    feeder().k_min = QString::number(GetParam().minimum, 'g', 15).toDouble();
    calculate();
    EXPECT_EQ(feeder().kod_ur, ResultCode::Ok);

    // Entered above the fill factor, which the feeder's form refuses: it shapes only the voltages at minimum
    // load, so the run calculates with it and warns.
    feeder().k_min = 0.95;
    calculate();
    // The warning is expected for the centre with a fill factor and must be absent for the one
    // read as a form factor, so the match itself is compared with checksMinimum.
    EXPECT_EQ(
        testing::Value(messages(), Contains("** Коэффициент минимума нагрузки (0.95) больше коэффициента "
                                            "заполнения графика (0.6)")),
        GetParam().checksMinimum);
    EXPECT_THAT(messages(), Not(Contains(HasText("не рассчитан"))));
    EXPECT_EQ(feeder().kod_ur, ResultCode::Ok);
    EXPECT_GT(centre().dwps, 0);
    const FeederSection& overhead = section(1, 2);
    EXPECT_NEAR((centre().umin - overhead.u_rmn) / (centre().umax - overhead.u_rab), 0.95, 1e-9);
}

// In the first case 0.8² = 0.64 exceeds the feeder's 0.6, and the losses follow the feeder: 8000 ·
// (1 / 0.6 + 2) · 0.99 = 29040. In the second the minimum comes from the centre's 1.1, while the
// losses take the feeder's own 1.2.
const std::vector<CentreMinimum> centreMinima{
    {"OfAFillFactor",
     [](auto& e) {
         e.centre().k_zapol = 0.8;
         e.feeder().k_zapol = 0.6;
     },
     0.64, 8000 * (1 / 0.6 + 2) * 0.99, true},
    // Such a centre counts as one with a form factor, while the feeder's form checks a fill factor, which the
    // run writes: its graph is read as a form factor, and nothing that it holds is refused.
    {"OfACentreWithoutAMode",
     [](auto& e) {
         formFactor(e, 1.1);
         e.centre().tip_graph = 0;
         e.feeder().k_zapr = 1.2;
         e.feeder().k_zapol = 0.9;
     },
     1 / 1.21, 24000 * 1.2 * 0.99, false},
};

INSTANTIATE_TEST_SUITE_P(CentreRun, InheritedMinimum, ValuesIn(centreMinima),
                         [](const auto& test) { return test.param.name; });

TEST_F(CentreRun, HourlyRegimesAreTakenAtTheFirstExtremeHours) {
    // The feeder rises from 40 at night to 100 at hours 11 and 18; the 400 kVA load has its own graph that
    // tells those two hours apart.
    LoadGraph feederGraph{.n_gr = 91}, ownGraph{.n_gr = 92};
    feederGraph.stup.fill(40);
    feederGraph.stup[10] = feederGraph.stup[17] = 100;
    ownGraph.stup.fill(100);
    ownGraph.stup[10] = 50;
    ownGraph.stup[17] = 150;
    tables.tip_gr.append(feederGraph);
    tables.tip_gr.append(ownGraph);
    centre().tip_graph = GraphMode::HourlyGraphs;
    centre().nom_graf = 91;
    section(1, 3).ind_graf = true;
    section(1, 3).tip_graf = 92;
    calculate();
    // At hour 11: 72 thousand kWh over 720 h at half their mean, and 630 of 1030 kVA of 0.3 MW at a
    // step of 100, a day's mean.
    EXPECT_NEAR(feeder().p_sum, (0.1 * 0.5 + 630.0 / 1030 * 0.3) * 1000, 1e-9);
    EXPECT_DOUBLE_EQ(feeder().k_min, 0.4);

    // A graph that never falls below 100 has its minimum regime at 100 in the first hour.
    auto& steps = tables.tip_gr.edit(tables.tip_gr.find({91})).stup;
    steps.fill(120);
    steps[10] = 150;
    // Cleared so that the run derives it again and does not keep the 0.4 of the first run. The
    // lowest step here is 120, and the expected 100 / 150 shows that 100 is used in its place.
    feeder().k_min = 0;
    calculate();
    EXPECT_DOUBLE_EQ(feeder().k_min, 100.0 / 150);
}

// One fault in the input, the message it should leave and what should remain of the feeder.
// hasLosses is judged by the no-load losses, which need no load to be there.
struct BadData {
    const char* name;
    std::function<void(ExampleFeeder&)> spoil;
    const char* message;
    int code;
    bool hasLosses = false;
};

struct SpoiltFeeder : CentreRun, WithParamInterface<BadData> {};

// Runs once on sound data, spoils one thing and runs again beside a second feeder. The fault has
// to be named, old results must not pass for new ones, and the neighbour must still be calculated.
TEST_P(SpoiltFeeder, IsLoggedAndLeavesTheNextFeederAndTheTablesSound) {
    addGeneralisedLine();
    calculate();
    const KeyChain next = addFeeder(tables, centreKey, {wire(0, 1), transformer(1, 2)}, [](Feeder& f) {
        f.enerp = 100;
        // Graph 2 of its own keeps the neighbour out of reach of the cases that spoil graph 1 or
        // the centre's choice of graph.
        f.ind_graf = true;
        f.nom_graf = 2;
    });
    GetParam().spoil(*this);
    // Read after the spoiling, since some cases change the supply itself; the run has to leave
    // even a wrong entry as it was typed.
    const double supply = feeder().enerp;
    calculate();

    EXPECT_THAT(messages(), Contains(HasText(GetParam().message)));
    EXPECT_EQ(feeder().kod_ur, GetParam().code);
    EXPECT_EQ(feeder().dwp_sumxx > 0, GetParam().hasLosses);
    EXPECT_EQ(feeder().enerp, supply);
    if (GetParam().code == ResultCode::Failed) {
        EXPECT_EQ(feeder().d_u + feeder().i_gol + feeder().tok_real, 0) << "nothing is left of the sound run";
        for (const FeederSection& collapsed : tables.uch_fid.rows(tables.uch_fid.under(feederKey)))
            EXPECT_THAT((std::array{collapsed.p_rab, collapsed.u_rab, collapsed.dp, collapsed.dw}), Each(0));
    }
    EXPECT_NEAR(tables.fid04[1].dw, feeder().dwp04, 5e-4) << "the 0.4 kV line holds what its feeder counts";
    // Without a voltage at the centre no feeder can be calculated, so in that case the neighbour
    // is expected to be empty too.
    EXPECT_EQ(rowOf(tables.fider, next).dwp_sumxx > 0, centre().unom > 0);
    EXPECT_NO_THROW(folder.commit()) << "a number that is not finite cannot be stored";
}

void byHours(ExampleFeeder& e) {
    e.centre().tip_graph = GraphMode::HourlyGraphs;
}

// The codes fall into groups. Ok with losses means that the run warned and went on; Ok without
// losses means that it reported the fault and left the feeder empty. Failed stands for values or
// loads it cannot calculate with, and FaultyData for a broken scheme. Where a message quotes a
// number, the text is matched with it, so the wording and the format of numbers are checked as
// well.
const std::vector<BadData> badData{
    {"UnknownMark", [](auto& e) { e.section(1, 3).kodel = "TM-999"; },
     "*** задана неверная марка TM-999       в ветви     1 -    3", ResultCode::Ok, true},
    {"EmptyWireCatalogue", [](auto& e) { e.tables.kat_lin.clear(); }, "неверная марка KA- 95", ResultCode::Ok,
     true},
    {"DetachedNode", [](auto& e) { e.addSection(wire(7, 8)); }, "*** Узел    7 не связан с питающим узлом",
     ResultCode::FaultyData},
    {"Overload", [](auto& e) { e.feeder().enerp = 2e4; }, "превышает 50%", ResultCode::Failed},
    {"GrossOverload", [](auto& e) { e.feeder().enerp = 1e9; }, "превышает 50%", ResultCode::Failed},
    {"OverloadByHours", [](auto& e) { byHours(e), e.feeder().enerp = 1e6; }, "превышает 50% на  1 ступени",
     ResultCode::Failed},
    {"NoLoads", [](auto& e) { byHours(e), e.section(1, 3).podkn = e.section(2, 4).podkn = true; },
     "*** Нулевой график на 24 ступени", ResultCode::Ok, true},
    {"ZeroGraph", [](auto& e) { byHours(e), e.tables.tip_gr.edit(1).stup.fill(0); },
     "*** Нулевой график на  1 ступени", ResultCode::Ok},
    {"UnknownGraph", [](auto& e) { byHours(e), e.centre().nom_graf = 77; },
     "*** не найден типовой график номер  77", ResultCode::Ok},
    {"NoVoltage", [](auto& e) { e.centre().unom = 0; }, "Не задано напряжение", ResultCode::Ok},
    // What the feeder form refuses, but the run only warns of: it shapes the voltages at minimum load alone.
    {"MinimumAboveFillFactor", [](auto& e) { ownFillFactor(e, 0.5), e.feeder().k_min = 0.7; },
     "** Коэффициент минимума нагрузки (0.7) больше коэффициента заполнения графика (0.5)", ResultCode::Ok,
     true},
    // What the feeder form refuses, when it comes by another road.
    {"FillFactorAboveOne", [](auto& e) { ownFillFactor(e, 1.2); },
     "**** Коэффициент заполнения графика не может быть равен 0 или больше 1 (1.2). Фидер не рассчитан",
     ResultCode::Failed},
    {"NoFillFactor", [](auto& e) { ownFillFactor(e, 0); }, "больше 1 (0). Фидер не рассчитан",
     ResultCode::Failed},
    {"FormFactorBelowOne",
     [](auto& e) {
         formFactor(e, 1.1), e.feeder().ind_graf = true, e.feeder().k_zapr = 0.9;
         // The neighbour has a graph of its own and so needs a valid form factor of its own, or it
         // would be refused along with the spoilt feeder.
         rowOf(e.tables.fider, childOf(e.centreKey, 2)).k_zapr = 1.1;
     },
     "**** Коэффициент формы не может быть меньше 1 (0.9). Фидер не рассчитан", ResultCode::Failed},
    {"NegativeSupply", [](auto& e) { e.feeder().enerp = -216; },
     "**** Задано отрицательное значение: энергия, отпущенная в фидер = -216. Фидер не рассчитан",
     ResultCode::Failed},
    {"NegativeLength", [](auto& e) { e.section(0, 1).dl = -0.85; },
     "**** Участок    0-   1 задано отрицательное значение: длина = -0.85. Фидер не рассчитан",
     ResultCode::Failed},
    {"NegativeStepOfTheGraph", [](auto& e) { byHours(e), e.tables.tip_gr.edit(1).stup[4] = -10; },
     "**** Типовой график номер   1 задано отрицательное значение: ступень 5 = -10. Фидер не рассчитан",
     ResultCode::Failed},
    {"NegativeLoadByHours", [](auto& e) { byHours(e), e.section(1, 3).nagr = -72; },
     "**** Участок    1-   3 задано отрицательное значение: нагрузка = -72. Фидер не рассчитан",
     ResultCode::Failed},
    // A catalogue row of an older folder, whose schemes were checked before it was spoilt.
    {"NegativeResistanceOfAWire", [](auto& e) { catalogueWire(e.tables, "AC- 35").zr = -1.5; },
     "**** В справочнике для провода AC- 35 задано отрицательное значение: активное сопротивление = -1.5. "
     "Фидер не рассчитан",
     ResultCode::Failed},
    {"NegativeNoLoadLossOfATransformer",
     [](auto& e) { catalogueTransformer(e.tables, "TM- 630").px = -1.31; },
     "**** В справочнике для тр-ра (10кВ) TM- 630 задано отрицательное значение: активные потери холостого хода "
     "= -1.31. Фидер не рассчитан",
     ResultCode::Failed},
};

INSTANTIATE_TEST_SUITE_P(CentreRun, SpoiltFeeder, ValuesIn(badData),
                         [](const auto& test) { return test.param.name; });

// Every centre of the demo is calculated for the period of its settings, and a single remark in
// the log fails the test.
TEST(DemoFolder, CalculatesWithoutRemarksAndItsStoredEquivalentsAreRight) {
    TestFolder demo(FolderContent::Demo);
    for (const Centre& centre : demo.tables.zentr.rows())
        calculateCentre(demo.context, centre.centreKey(), settingsPeriod(demo.context));
    for (const MessageLine& line : demo.tables.err_inf)
        ADD_FAILURE() << line.texts;

    for (const Feeder& stored : demo.tables.fider.rows()) {
        SCOPED_TRACE(stored.name.toStdString());
        // Losses at both voltages as a percentage of the supply, a wide range that catches gross
        // errors without tying the demo to exact figures.
        EXPECT_THAT(100 * (stored.dwps + stored.dwp04) / stored.enerp, AllOf(Gt(1), Lt(16)));
        EXPECT_THAT(checkFeederScheme(demo.context, stored.feederKey()), IsEmpty());
        const Feeder& checked = rowOf(demo.tables.fider, stored.feederKey());
        for (const auto column :
             {&Feeder::re_lin, &Feeder::xe_tr, &Feeder::ss_gol, &Feeder::dp_lin, &Feeder::imax})
            EXPECT_NEAR(checked.*column, stored.*column, 1e-3);
    }
}

// The first centre of the demo, its feeders each with a graph of their own: the first run gives them the
// centre's minimum load, 0.8² = 0.64, above their fill factor of 0.6. Once the user sets the centre's to 0.5,
// theirs no longer passes for the centre's, and the next run still calculates them all.
TEST(DemoFolder, AMinimumLoadAboveTheFillFactorLeavesNoFeederOut) {
    TestFolder demo(FolderContent::Demo);
    const KeyChain first = demo.tables.zentr[1].centreKey();
    Centre& centre = demo.tables.zentr.edit(1);
    centre.tip_graph = GraphMode::FillFactor;
    centre.k_zapol = 0.8;
    centre.k_min = 0;
    const RowIds feeders = demo.tables.fider.under(first);
    ASSERT_EQ(feeders.size(), 3);
    for (const RowId id : feeders) {
        Feeder& feeder = demo.tables.fider.edit(id);
        feeder.ind_graf = true;
        feeder.k_zapol = 0.6;
        feeder.k_min = 0;
    }
    calculateCentre(demo.context, first, settingsPeriod(demo.context));
    const double losses = demo.tables.zentr[1].dwps;
    demo.tables.zentr.edit(1).k_min = 0.5;
    // Emptied so that the count of three below covers the second run alone, one warning for each
    // feeder.
    demo.tables.err_inf.clear();
    calculateCentre(demo.context, first, settingsPeriod(demo.context));
    EXPECT_GT(losses, 0);
    EXPECT_DOUBLE_EQ(demo.tables.zentr[1].dwps, losses) << "the minimum load shapes no loss";

    QStringList log;
    for (const MessageLine& line : demo.tables.err_inf)
        log << line.texts;
    EXPECT_EQ(
        log.count("** Коэффициент минимума нагрузки (0.64) больше коэффициента заполнения графика (0.6)"), 3);
    EXPECT_THAT(log, Not(Contains(HasText("не рассчитан"))));
    for (const RowId id : feeders) {
        EXPECT_EQ(demo.tables.fider[id].kod_ur, ResultCode::Ok);
        EXPECT_GT(demo.tables.fider[id].dwp_sum, 0);
    }
}

// Ферма of Ф-11, a TM-100 at a load factor of 0.4, loaded by its own graph 3 with the feeder's fill factor
// of 0.55: 22 kW on average over the 744 h of March, as with the feeder's graph, and not its no-load loss.
TEST(DemoFolder, TransformerWithAGraphOfItsOwnKeepsItsLoad) {
    TestFolder demo(FolderContent::Demo);
    // Looks the row up at each use, so that no reference is held across a calculation that writes
    // to the tables.
    const auto farm = [&]() -> FeederSection& {
        return demo.tables.uch_fid.edit(demo.tables.uch_fid.firstWhere([](const FeederSection& s) {
            return s.feederKey() == KeyChain{1, 2, 1, 1} && s.nyzlk == 116;
        }));
    };
    farm().ind_graf = true;
    farm().tip_graf = 3;
    calculateCentre(demo.context, {1, 2, 1}, settingsPeriod(demo.context));
    EXPECT_EQ(farm().k_zapol, 0) << "as the demo holds it";
    // This is 16368 kWh. The section's own fill factor is 0, so the 0.55 can only have come from
    // the feeder.
    EXPECT_THAT(farm().wp_tek, Within(100 * 0.4 * 0.55 * 744, 0.01));
    EXPECT_GT(farm().p_rab, 10);
}

TEST(Period, WeeklyFactorCountsWeekendsAndHolidays) {
    EXPECT_NEAR(VDAY(3, 2024, 0.8), 31 * 27.04 / (28.8 * 28.8), 1e-12);
    EXPECT_NEAR(VDAY(2, 2023, 0), 28.0 / 20, 1e-12);
    EXPECT_NEAR(VDAY(wholeYear, 2024, 0), 365.0 / 250, 1e-12);
}

TEST_F(CentreRun, NonStandardPeriodIsNamedByItsDays) {
    EXPECT_EQ(customPeriod({.pday1 = 15, .pmec1 = 3, .pgod1 = 2024, .pday2 = 20, .pmec2 = 4}, 2024).pname_mec,
              "c 15 марта по 20 апреля 2024 г.");
    // Both ends count: 17 days of December, 31 of January and 12 of February make 60. The same 216
    // thousand kWh over 1440 h average 150 kW, so the maximum load is 300, half that of the usual
    // month. The year of the end is not entered and comes out as 2024.
    const CustomPeriod sixtyDays{.pday1 = 15, .pmec1 = 12, .pgod1 = 2023, .pday2 = 12, .pmec2 = 2};
    calculateCentre(context, centreKey, customPeriod(sixtyDays, 2024));
    EXPECT_EQ(centre().ras_per, "15.12.2023-12. 2.2024");
    EXPECT_NEAR(centre().p_sum, 300, 1e-9);
}

} // namespace
} // namespace tiz::tiz10
