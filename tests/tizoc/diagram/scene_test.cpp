/*
 * Builds the diagram's scene from small networks and checks its labels, segments, symbols and
 * colours as plain data. The fixture holds the tables and one SceneRequest; a test fills the
 * tables, adjusts zoom, colouring, editor mode or the solved flag, and calls build, which hands
 * both to sxema afresh. An expectation therefore sees the tables and the request as the lines
 * above it left them, including settings made for earlier checks.
 */
#include "support/label_coverings.h"
#include "tizoc/diagram/diagram_fixture.h"
#include "tizoc/diagram/scene/display_settings.h"
#include "tizoc/diagram/scene/network_scene.h"

namespace tiz::tizoc {
namespace {

using namespace diagram;
using testing::ElementsAre;

struct NetworkScene : testing::Test, TestFolder {
    /// Node 1 in cell (2, 2), at (130, 110) px, and node 2 in `second`, joined by the branch.
    void join(const Branch& branch, Cell second = {5, 2}) {
        setNetwork({{placed(loadNode(1), {2, 2}), placed(loadNode(2), second)}, {branch}});
    }

    void showOnly(std::initializer_list<Shown> flags) {
        // Writes the whole register, with places counted from 1, so flags missing from the list
        // are cleared.
        for (int place = 1; place <= registers::displayFlags.size; ++place)
            registers::displayFlags.set(tables.name_r, place, std::ranges::count(flags, Shown(place)) > 0);
    }

    Scene build() const { return sxema(tables, request); }

    QStringList labels(LabelOwner owner) const {
        QStringList texts;
        // labs is a data member of the temporary Scene, so the loop keeps that Scene alive until
        // it ends; a getter returning a reference would leave it dangling.
        for (const Label& label : build().labs)
            if (label.owner == owner)
                texts << label.text;
        return texts;
    }

    std::vector<QLineF> segments() const {
        std::vector<QLineF> lines;
        for (const Segment& segment : build().lins)
            lines.push_back(segment.line);
        return lines;
    }

    Stroke stroke() const { return build().lins.at(0).stroke; }

    SceneRequest request{.hours = 720};
};

TEST_F(NetworkScene, BranchesRunInBothShapesWithScaledOffsets) {
    Branch branch = transformer(2, 1, 0.5);
    branch.diff_h = 10, branch.diff_v = -4, branch.diff_h2 = 6, branch.diff_v2 = 8;
    join(branch, {5, 3}); // the start is the right and lower end, at (370, 170)
    // The knee is at 130 + diff_h = 140. The run at the start lies at 170 + diff_v = 166 and the
    // one at the end at 110 + diff_v2 = 118; diff_h2 has no effect in this shape.
    EXPECT_THAT(segments(), ElementsAre(QLineF(130, 118, 140, 118), QLineF(140, 118, 140, 166),
                                        QLineF(140, 166, 370, 166)));
    EXPECT_EQ(build().pic.at(0).symbol, "tr2g");
    // Centred on the long run: its middle is (140 + 370) / 2 = 255, and half of 20 by 12 is taken
    // off (255, 166).
    EXPECT_EQ(build().pic.at(0).box, QRectF(245, 160, 20, 12));

    tables.vtv.edit(1).line_pol = 2;
    request.view.reg_m = Zoom::Percent150; // the ends are at (170, 140) and (530, 230)
    // In shape 2 diff_v2 has no effect, and the rest grow by 1.5: diff_h2 gives 170 + 9 = 179,
    // diff_h gives 530 + 15 = 545 and diff_v gives 140 - 6 = 134.
    EXPECT_THAT(segments(), ElementsAre(QLineF(179, 134, 179, 140), QLineF(179, 134, 545, 134),
                                        QLineF(545, 134, 545, 230)));

    Branch bent = line(1, 2);
    bent.line_pol = BranchShape::Legs, bent.diff_v = 600; // the middle run lies below the usable 600 px
    join(bent);
    request.view.reg_m = Zoom::Percent100;
    // The legs still go down to 110 + 600 = 710; the run between them is held at 600.
    EXPECT_THAT(segments(), ElementsAre(QLineF(130, 110, 130, 710), QLineF(130, 600, 370, 600),
                                        QLineF(370, 110, 370, 710)));
}

TEST_F(NetworkScene, NodeLabelsShowTheStoredResultsAndShrinkWithTheZoom) {
    join(line(1, 2));
    tables.uzl.edit(1).name_uz = "Северо-Западная";
    tables.uzl.edit(1).wp_load = 900;
    Node result = loadNode(1, 110, 12.4, 5.25);
    result.umod = 99.5, result.p_gen = 3, result.q_gen = -3;
    tables.tmpuzl.replaceAll({result});
    showOnly({Shown::NodeNames, Shown::Voltages, Shown::Generations, Shown::Loads});

    // A smaller zoom drops the load and the unit first, then the voltage and the end of the name,
    // cut to 12 characters with its leading blank. At 25 % value(0) yields an empty string even if
    // there is no label. The generation flag is on, yet 3 and -3 get no line.
    const std::pair<Zoom, QString> cases[] = {
        {Zoom::Percent100, " Северо-Западная\n U= 99.5 кВ\n Sн=12+J5.3"},
        {Zoom::Percent70, " Северо-Западная\nU= 99.5"},
        {Zoom::Percent50, " Северо-Запа"},
        {Zoom::Percent25, ""}};
    for (const auto& [zoom, text] : cases) {
        request.view.reg_m = zoom;
        EXPECT_EQ(labels(LabelOwner::Node).value(0), text);
    }
    request.view.reg_m = Zoom::Percent100;
    showOnly({Shown::Loads, Shown::Energies});
    // With energies on, the load is wp_load from uzl, 900, instead of the solved 12.4; with names
    // off, the node number stands in.
    EXPECT_EQ(labels(LabelOwner::Node), QStringList({" 1\n Sн=900+J0.00", " 2"}));
    EXPECT_EQ(build().shaps[0].colour, c_green) << "it generates, although P + Q is 0";
}

TEST_F(NetworkScene, BranchLabelsShowParametersFlowsAndLosses) {
    Branch branch = line(1, 2, 5, 12);
    branch.marka = "АС-120", branch.dlina = 20, branch.tok = 64.6;
    branch.potok_p = 12, branch.potok_qm = 2.5, branch.potokwp = 8640, branch.potokwqm = 1800;
    branch.pot_p = 50, branch.pot_q = 100, branch.pot_w = 36000, branch.gen_q = -25;
    join(branch);
    request.pt_sr = 70;
    showOnly({Shown::Marks, Shown::Impedances, Shown::Ratios, Shown::Currents, Shown::Flows, Shown::Losses});
    // pt_sr = 70 raises R from 5 to 6.0 and leaves X alone. potok_p points along the branch and
    // potok_qm against it, and gen_q = -25 is shown without its sign.
    EXPECT_EQ(labels(LabelOwner::Branch).value(0),
              "АС-120;20.0км\n R=6.0, X=12\n I=65 A\n > 12  < J2.5\n dP=50+J100\n Ген.ВЛ=25");

    join(branch, {2, 5});
    showOnly({Shown::Flows, Shown::Losses, Shown::Energies});
    // Energies replace powers: the flows are shown as stored, the active loss is 36000 / 1000 =
    // 36, and the reactive figures are multiplied by the 720 hours of the request, 100 * 720 /
    // 1000 = 72 and 25 * 720 / 1000 = 18.
    EXPECT_EQ(labels(LabelOwner::Branch).value(0), " v 8640  ^ J1800\n dP=36+J72\n Ген.ВЛ=18");
    EXPECT_LT(build().labs.back().box.right(), 130) << "beside the vertical line";
}

TEST_F(NetworkScene, LinesTakeTheColourOfTheirClassStateOrDistrict) {
    const auto stored = [&](int place) { return registers::lineColours.get(tables.name_r, place); };
    join(line(1, 2));
    // The leading blank of 35 has to be ignored, and 1150 falls back to the first place. The first
    // element spells out the type that the others are converted to.
    for (const auto& [text, place] :
         {std::pair("10", 1), {" 35", 2}, {"110", 4}, {"500", 8}, {"750", 9}, {"1150", 1}}) {
        tables.vtv.edit(1).unom = text;
        EXPECT_EQ(stroke().colour, stored(place)) << text;
    }
    tables.vtv.edit(1).otkl = 0;
    // otkl = 0 overrides the class: unom is still 1150 here, which gave place 1.
    EXPECT_EQ(stroke().colour, stored(10));

    request.view.reg_w = Colouring::Districts;
    // District 0 counts as 1, and 99 is the last with a colour of its own; 100 and -1 fall outside
    // and turn grey. otkl is still 0 from above, and the line stays dash-dotted in these colours
    // too.
    for (const auto& [district, colour] :
         {std::pair(0, tables.name_r[1].r_clr), {99, tables.name_r[99].r_clr}, {100, c_gray}, {-1, c_gray}}) {
        tables.vtv.edit(1).n_r = district;
        EXPECT_EQ(stroke().colour, colour) << district;
        EXPECT_EQ(stroke().style, LineStyle::DashDot);
    }
}

TEST_F(NetworkScene, RegimeColoursFollowVoltageAndLoading) {
    Branch branch = transformer(1, 2, 0.1);
    branch.s_prov = 10000;
    join(branch);
    request.view.reg_w = Colouring::Regime;
    // The rating is 10 MVA, so the flows are 4, 19, 100, 101 and 141 % of it. Exactly 100 % is not
    // yet an overload.
    for (const auto& [megawatts, colour] :
         {std::pair(0.4, c_hblue), {1.9, c_green}, {10, c_gray}, {10.1, c_red}, {14.1, c_yellow}}) {
        tables.vtv.edit(1).potok_pm = megawatts;
        EXPECT_EQ(stroke().colour, colour) << megawatts;
    }
    // Against 110 kV these are about 89, 100 and 111 %.
    for (const auto& [kV, colour] : {std::pair(98.0, c_blue), {110, c_wiol}, {122, c_red}}) {
        tables.tmpuzl.replaceAll({balancingNode(1, 110, kV)});
        EXPECT_EQ(build().shaps[0].colour, colour) << kV;
    }
    EXPECT_EQ(build().shaps[1].colour, c_blue) << "no result";
    request.pred_sx = true;
    // potok_pm is still 14.1, which gave yellow outside the editor, so the colour shows that the
    // flow is ignored.
    EXPECT_EQ(stroke().colour, c_hblue) << "the editor reads no flows";
}

TEST_F(NetworkScene, WithoutASolvedPowerFlowOnlyTheSchemeIsDrawn) {
    // Figures that an earlier run left behind, as in a folder of an older version.
    Branch branch = line(1, 2, 5, 12);
    branch.marka = "АС-120", branch.dlina = 20, branch.s_prov = 120, branch.tok = 300, branch.potok_p = 12;
    branch.pot_p = 50, branch.gen_q = -25;
    join(branch);
    Node result = loadNode(1, 110, 12.4, 5.25);
    result.umod = 80;
    tables.tmpuzl.replaceAll({result});
    showOnly({Shown::NodeNames, Shown::Voltages, Shown::Loads, Shown::Marks, Shown::Impedances,
              Shown::Currents, Shown::Flows, Shown::Losses});
    request.view.reg_w = Colouring::Regime;
    request.solved = false;
    EXPECT_EQ(stroke().colour, registers::lineColours.get(tables.name_r, 4)) << "110 kV, not 2.5 A/mm²";

    for (const Zoom zoom : {Zoom::Percent150, Zoom::Percent100, Zoom::Percent70}) {
        request.view.reg_m = zoom;
        EXPECT_EQ(labels(LabelOwner::Node), QStringList({" Узел 1", " Узел 2"}));
    }
    request.view.reg_m = Zoom::Percent100;
    // What describes the line itself remains: mark, length, impedance and gen_q. Current, flow and
    // losses go, although their flags are on.
    EXPECT_EQ(labels(LabelOwner::Branch), QStringList{"АС-120;20.0км\n R=5.0, X=12\n Ген.ВЛ=25"});
    EXPECT_EQ(build().shaps[0].colour, c_dgreen) << "the colour of a load node, not of 80 kV";
    EXPECT_FALSE(build().shaps[0].tip.contains("напряжение"));
    for (const bool editing : {false, true}) {
        request.pred_sx = editing;
        EXPECT_EQ(build().shaps[1].colour, c_gray) << "not that of 0 kV" << (editing ? " in the editor" : "");
    }

    // The tables are the same as above, so solved alone brings the figures back: 80 of 110 kV is a
    // low voltage, and 300 A over 120 mm² makes 2.5 A/mm².
    request.pred_sx = false, request.solved = true;
    EXPECT_EQ(labels(LabelOwner::Node).value(0), " Узел 1\n U= 80.0 кВ\n Sн=12+J5.3");
    EXPECT_EQ(labels(LabelOwner::Branch).value(0),
              "АС-120;20.0км\n R=5.0, X=12\n I=300 A\n > 12  J0.00\n dP=50+J0.00\n Ген.ВЛ=25");
    EXPECT_EQ(build().shaps[0].colour, c_blue);
    EXPECT_EQ(stroke().colour, c_red);
}

TEST_F(NetworkScene, AStarHasOneSymbolTurnedTowardsItsWindings) {
    // Node 1 stays above the centre (5, 5), so the cells of nodes 3 and 4 decide the symbol: right
    // and below, left and below, left and right.
    const std::tuple<Cell, Cell, QString> cases[] = {
        {{6, 5}, {5, 6}, "tr3p"}, {{4, 5}, {5, 6}, "tr3l"}, {{4, 5}, {6, 5}, "tr3v"}};
    Branch high = transformer(1, 2, 1), medium = transformer(2, 3, 0.3);
    high.s_prov = 10000, medium.potok_p = 11;
    request.view.reg_w = Colouring::Regime;
    for (const auto& [third, fourth, symbol] : cases) {
        setNetwork({{placed(loadNode(1), {5, 4}), placed(loadNode(2), {5, 5}), placed(loadNode(3), third),
                     placed(loadNode(4), fourth)},
                    {high, medium, transformer(2, 4, 0.1)}});
        tables.uzl.edit(2).bus_s = 3;
        const Scene scene = build();
        ASSERT_EQ(scene.pic.size(), 1u);
        EXPECT_EQ(scene.pic[0].symbol, symbol);
        EXPECT_EQ(scene.shaps[1].box.size(), QSizeF(6, 6));
        // 11 MW against the 10 MVA stored with the high winding is 110 %.
        EXPECT_EQ(scene.lins[1].stroke.colour, c_red) << "the medium winding has the unit's rating";
    }
    tables.vtv.edit(1).kt1 = 1.2;
    // A ratio on the high branch dissolves the star, and the three branches get a symbol apiece.
    EXPECT_EQ(build().pic.size(), 3u);
}

TEST_F(NetworkScene, TheEditorShowsNamesHiddenLabelsAndTheGrid) {
    join(line(1, 2));
    tables.vtv.edit(1).name_vet = "Связь";
    tables.vtv.edit(1).pr_text = LabelCode::Hidden;
    EXPECT_TRUE(labels(LabelOwner::Branch).isEmpty());
    request.pred_sx = true;
    request.view.pcntu = false;
    // pcntu = false removes the node labels; the one left is the branch's, which the editor shows
    // in spite of Hidden.
    ASSERT_EQ(build().labs.size(), 1u);
    EXPECT_EQ(build().labs[0].text, "1-2 Связь");
    EXPECT_EQ(build().labs[0].colour, c_yellow);
    request.view.psetka = true;
    // That makes 5 + 5 = 10 columns and 2 + 5 = 7 rows, plus the one segment of the branch.
    EXPECT_EQ(segments().size(), 10u + 7 + 1) << "the grid reaches five cells beyond (5, 2)";
}

TEST_F(NetworkScene, NoLabelCoversAnotherOrASymbolAtAnyZoomInAnyMode) {
    // Two circuits of one line, and a transformer under the first node whose label is as long as a mark.
    Branch circuit = line(1, 2, 5, 12);
    circuit.marka = "АС-150", circuit.dlina = 22, circuit.tok = 30, circuit.potok_p = 5, circuit.pot_p = 0.2;
    Branch step = transformer(1, 3, 0.05, 1, 20);
    step.marka = "ТДЦТН-125000/220-С", step.tok = 171, step.potok_pm = 48, step.pot_p = 0.3;
    // The two circuits have the same ends, and node 3 lies one cell under node 1, so labels and
    // symbols compete for the same room.
    setNetwork({{placed(balancingNode(1, 220), {2, 2}), placed(loadNode(2, 220), {5, 2}),
                 placed(loadNode(3, 10.5), {2, 3})},
                {circuit, circuit, step}});
    tables.uzl.edit(1).bus_s = tables.uzl.edit(2).bus_s = 2;
    showOnly({Shown::NodeNames, Shown::Voltages, Shown::Marks, Shown::Currents, Shown::Flows, Shown::Losses});
    for (const bool editing : {false, true})
        for (const Zoom zoom : {Zoom::Percent150, Zoom::Percent100, Zoom::Percent70, Zoom::Percent50}) {
            request.pred_sx = editing, request.view.reg_m = zoom;
            EXPECT_EQ(labelCoverings(build()), QStringList())
                << "zoom " << static_cast<int>(zoom) << (editing ? " in the editor" : "");
        }
}

TEST_F(NetworkScene, TheEditorsLabelsAreAsWideAsTheirText) {
    join(line(1, 2));
    tables.vtv.edit(1).name_vet = "Связь с подстанцией Северная";
    tables.uzl.edit(1).name_uz = "Северо-Западная";
    showOnly({Shown::NodeNames});
    request.pred_sx = true;
    for (const Zoom zoom : {Zoom::Percent100, Zoom::Percent50}) {
        request.view.reg_m = zoom;
        // The expected width is computed from label.text itself, so this checks that box and text
        // agree, whatever text the zoom leaves.
        for (const Label& label : build().labs)
            EXPECT_EQ(label.box.width(), labelSize({label.text}, characterCount).width())
                << label.text.toStdString();
    }
}

TEST_F(NetworkScene, IncompleteNetworksAreDrawnAsFarAsTheyGo) {
    setNetwork({{placed(loadNode(1), {2, 2}), placed(loadNode(2), {5, 2}), loadNode(3)}, {}});
    EXPECT_EQ(build().shaps.size(), 2u);
    tables.vtv.appendAll({line(2, 77), line(2, 3)});
    // Node 77 does not exist, so that branch ends at node 1; node 3 exists but has no cell, so its
    // branch is not drawn.
    EXPECT_THAT(segments(), ElementsAre(QLineF(130, 110, 370, 110))) << "a missing end is the first node";
    setNetwork({{}, {line(1, 2)}});
    EXPECT_FALSE(build().view_graf);
    EXPECT_TRUE(segments().empty());
}

TEST_F(NetworkScene, ALargeNetworkLosesNoSymbolAndNoBranchOfItsMap) {
    Network network;
    for (int i = 0; i < 1500; ++i)
        network.nodes.push_back(placed(loadNode(i + 1), {i % 50 + 1, i / 50 + 1}));
    // These hundred branches coincide, from the first column to the fiftieth; the map must still
    // list them one by one, and the short line makes 101.
    network.branches.assign(100, transformer(1, 50, 0.5));
    network.branches.push_back(line(1, 2)); // one cell long
    setNetwork(network);
    request.view.reg_m = Zoom::Percent25;
    EXPECT_EQ(build().shaps.size(), 1500u);
    EXPECT_EQ(build().map.linm.size(), 101u);
    EXPECT_EQ(build().map.cellSize, 3) << "the map grows, so that its cells stay visible";
}

} // namespace
} // namespace tiz::tizoc
