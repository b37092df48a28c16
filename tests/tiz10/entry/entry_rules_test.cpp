/*
 * Checks entry rules that need no window: which graph factors count as faulty, how the external
 * network is estimated, which lines get a generated scheme and which marks are offered. The first
 * two groups work on plain Centre and Feeder objects. The others share EntryRules, whose member
 * initializer puts a district, a centre and a feeder into the test folder's tables. They add lines
 * under that feeder or replace the catalogues, run the rule and read the result back.
 */
#include "tiz10/entry/feeder_lines.h"
#include "tiz10/entry/input_checks.h"
#include "tiz10/entry/offered_marks.h"
#include "tiz10/entry/short_circuit.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

// In mode 1 a factor passes above 0 and up to 1, and the minimum may equal it but not exceed it:
// 0.5 with 0.6 fails. Mode 2 reports nothing here. Mode 3 wants a factor of at least 1 and ignores
// the minimum.
TEST(GraphFaults, DependOnTheCentresMode) {
    const struct {
        int mode;
        double factor, minimum;
        bool badFactor, badMinimum;
    } cases[] = {{1, 1, 1, false, false},    {1, 0, 0, true, false},  {1, 1.01, 0, true, false},
                 {1, 0.5, 0.6, false, true}, {2, 0, 5, false, false}, {3, 1, 5, false, false},
                 {3, 0.99, 0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", factor " << c.factor);
        Centre centre;
        Feeder feeder;
        centre.tip_graph = c.mode;
        // The centre keeps the factor in k_zapol whatever the mode, while a feeder takes a form
        // factor from k_zapr.
        centre.k_zapol = (c.mode == GraphMode::FormFactor ? feeder.k_zapr : feeder.k_zapol) = c.factor;
        centre.k_min = feeder.k_min = c.minimum;
        // Until ind_graf is set, even the bad factors above raise nothing for a feeder.
        EXPECT_TRUE(graphFaults(feeder, c.mode).messages().isEmpty());
        feeder.ind_graf = true;
        for (const GraphFaults& faults : {graphFaults(centre), graphFaults(feeder, c.mode)}) {
            EXPECT_EQ(!faults.factor.isEmpty(), c.badFactor);
            EXPECT_EQ(!faults.minimum.isEmpty(), c.badMinimum);
        }
    }
}

TEST(GraphFaults, NoModeMeansFormFactorForTheCentreButFillFactorForItsFeeders) {
    Centre centre;
    Feeder feeder;
    feeder.ind_graf = true;
    centre.k_zapol = feeder.k_zapol = 0.5;
    // The same 0.5 is too low for a form factor but valid as a fill factor.
    EXPECT_THAT(graphFaults(centre).messages(), ElementsAre("Коэффициент формы не может быть меньше 1"));
    EXPECT_TRUE(graphFaults(feeder, centre.tip_graph).messages().isEmpty());
}

TEST(ShortCircuit, EstimatesTheExternalNetwork) {
    const struct {
        int nsx, uvn;
        double km, mva, r, x, current;
    } cases[] = {{1, 3, 50, 0, 0.01, 0.1, 57.02},
                 {2, 2, 20, 25, 0.0775, 0.4960, 11.42},
                 {3, 3, 50, 40, 0.0330, 0.3454, 16.51},
                 {3, 1, 0, 10, 0.0735, 1.0070, 5.67},   // 35 kV has no third winding
                 {0, 0, 20, 10, 0.0735, 1.0070, 5.67}}; // no higher voltage, so no line
    for (const auto& c : cases) {
        Centre centre;
        centre.unom = 10;
        centre.nsx = c.nsx;
        centre.uvn = c.uvn;
        centre.dlgen = c.km;
        centre.ssum_tr = c.mva;
        ASSERT_TRUE(estimateExternalNetwork(centre));
        // The tolerances are half a unit of the last digit given: four decimals for r and x, two
        // for the current.
        EXPECT_NEAR(centre.r_vn, c.r, 5e-5);
        EXPECT_NEAR(centre.x_vn, c.x, 5e-5);
        EXPECT_NEAR(busFaultCurrent(centre), c.current, 5e-3);
    }
}

struct EntryRules : testing::Test, TestFolder {
    KeyChain feeder = addFeeder(tables, addCentre(tables, addDistrict(tables)));
};

TEST_F(EntryRules, GeneratesSchemesOnlyForLinesWithoutOne) {
    const KeyChain cable = addLine(tables, feeder, {}, [](Line04& line) {
        // The 119.6 leads to the mark KA-120, and the single-phase length of 0.05 km becomes a
        // section of 50 m, loaded in nagrc and not in nagra.
        line.tip_lin = LineKind::Cable220;
        line.f_faz = 119.6;
        line.dlina1f = 0.05;
    });
    const KeyChain untyped = addLine(tables, feeder, {}, [](Line04& line) { line.tip_lin = line.n_sx = 0; });
    const KeyChain drawn = addLine(tables, feeder, {span(0, 7)}, [](Line04& line) { line.n_sx = 1; });
    const KeyChain group = addLine(tables, feeder, {}, [](Line04& line) {
        line.kol_vo = 3;
        line.dlina = 1.5;
    });

    generateSchemes(tables, linesOfMethod(tables, feeder, LineMethod::Generalised));

    const auto sections = tables.uch_04.rows(tables.uch_04.under(cable));
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(std::tuple(sections[0].nyzlk, sections[0].dl, sections[0].kodel0), std::tuple(1, 0, "KA-120"));
    EXPECT_EQ(std::tuple(sections[1].nyzlk, sections[1].dl, sections[1].nagra, sections[1].nagrc),
              std::tuple(3, 50, 0, 50));
    EXPECT_EQ(rowOf(tables.uch_04, untyped).kodel, "AC- 35");
    EXPECT_EQ(tables.uch_04.under(drawn).size(), 1u);
    EXPECT_EQ(rowOf(tables.uch_04, group).dl, 500) << "the scheme stands for each of the three lines";
    // Lines that were given a scheme have left the generalised method. The drawn one stays there,
    // as it already had a section.
    EXPECT_THAT(linesOfMethod(tables, feeder, LineMethod::Generalised),
                ElementsAre(tables.fid04.find(drawn)));
}

TEST_F(EntryRules, OffersOnlyTickedMarksOfTheVoltageClass) {
    tables.kat_lin.replaceAll({{.name = "thick", .s_prov = 95, .pf10 = true},
                               {.name = "low", .s_prov = 16, .pf04 = true},
                               {.name = "thin", .s_prov = 35, .pf10 = true}});
    tables.kat_tran.replaceAll({{.name = "B", .unom = 1, .pf10 = true},
                                {.name = "blocked", .unom = 1},
                                {.name = "other class", .unom = 2, .pf10 = true},
                                {.name = "A", .unom = 1, .pf10 = true}});
    // The wires ticked pf10 come by s_prov, 35 before 95. Transformers must also match in unom, so
    // the ticked one with 2 drops out, and the rest come by name.
    EXPECT_THAT(FeederMarks(context, 6).wires(), ElementsAre("thin", "thick"));
    EXPECT_THAT(FeederMarks(context, 6).transformers(), ElementsAre("A", "B"));
    EXPECT_THAT(LineMarks(context).wires(), ElementsAre("low"));
}

} // namespace
} // namespace tiz::tiz10
