/*
 * Builds scenes from tables of sections and nodes with sxema for feeders and sxem04 for
 * low-voltage lines, and checks the texts, colours, symbols and pixel positions in them. Each test
 * lays out its nodes with graf or graf04, changes rows or the request, and builds the scene again,
 * since a built scene does not follow later edits. Labels are looked up by owner and row id, but
 * shapes, lines and pictures by their place in the scene's lists, so the order in which sections
 * and nodes are added matters.
 */
#include "support/label_coverings.h"
#include "support/printers.h"
#include "tiz10/diagram/layout.h"
#include "tiz10/diagram/scene/feeder_scene.h"
#include "tiz10/diagram/scene/line_scene.h"
#include "tiz10/support/network_builder.h"

#include <gtest/gtest.h>

namespace tiz::tiz10 {
namespace {

using namespace diagram;

// The result refers into the scene passed in. With a temporary scene it is valid only to the end
// of the full expression, so callers read a member at once or copy it.
const Label& labelOf(const Scene& scene, LabelOwner owner, RowId record) {
    for (const Label& label : scene.labs)
        if (label.owner == owner && label.record == record)
            return label;
    throw std::runtime_error("no such label");
}

/// Nodes 0, 1, 2 in row 2 from column 1; rows of the nodes are their numbers plus 1.
class FeederSceneTest : public testing::Test {
protected:
    FeederSceneTest() {
        sections.appendAll({wire(0, 1, 1.5), wire(1, 2), transformer(1, 3)});
        sections.edit(line).s_tran = 70;
        sections.edit(substation).s_tran = 400;
        graf(sections, nodes, {1, 1, 1, 1}, 10, Layout::Rebuild);
    }

    // Builds anew on each call, so an edit of a row or of the request shows in the next call.
    Scene scene() const { return sxema(nodes, sections, supply, request).scene; }

    static constexpr RowId line = 1, substation = 3;
    Table<FeederSection> sections;
    Table<FeederNode> nodes;
    FeederSupply supply{.unom = 10, .umax = 10.4, .umin = 10.1, .k_min = 0.5};
    SceneRequest request{.form = {1270, 914}};
};

TEST_F(FeederSceneTest, LabelsShowTheStoredResults) {
    FeederSection& first = sections.edit(line);
    first.name = nodes.edit(2).nazv = "Голова";
    // For a line i_rab is a current density, and the label multiplies it by the section: 0.6 × 70
    // = 42 A. The voltage belongs to the end of the section, so 10.26 appears as 10.3 at node 1.
    first.u_rab = 10.26, first.u_rmn = 10.04, first.i_rab = 0.6;
    first.p_rab = 125.4, first.q_rab = -40.2, first.dp = 3.5, first.dq = 0.5;
    FeederSection& tp = sections.edit(substation);
    // A transformer's i_rab is the current itself and is not multiplied: 12.4 appears as 12 A.
    tp.u_rab = 0.396, tp.i_rab = 12.4, tp.dw = 14, tp.dwx = 2.5, tp.wp_tek = 80;
    request.display = {.nodeVoltages = true,
                       .marks = true,
                       .currents = true,
                       .sectionNames = true,
                       .flows = true,
                       .losses = true};

    // Node 0 has no section leading to it and shows the supply's voltage umax.
    EXPECT_EQ(labelOf(scene(), LabelOwner::Node, 1).text, " 0\n U= 10.4 кВ");
    EXPECT_EQ(labelOf(scene(), LabelOwner::Node, 2).tip, "Узел  1: Голова\nРабочее напряжение  10.3 кВ");
    EXPECT_EQ(labelOf(scene(), LabelOwner::Branch, line).text,
              " Голова\n AC- 70; 1.50км\n I=42 A\n S=125-J40\n dP=3.5+J0.50");
    EXPECT_EQ(scene().lins[0].tip, "Ветвь    0-   1 Голова-\nПровод AC- 70, длина 1.50 км");

    // As energies, dW is the total less the no-load part: 14 - 2.5 = 11.5, shown as 12, with the
    // 2.5 in a row of its own.
    request.display.asEnergies = true;
    EXPECT_EQ(labelOf(scene(), LabelOwner::Branch, substation).text,
              " \n Uн=396B\nTM- 400\n I=12 A\n W=80+J0.00\n dW=12+J0.00\n dWx=2.5+J0.00");
    EXPECT_EQ(scene().pic[0].tip.size(), 64);

    // The minimum regime takes u_rmn for the voltage, 10.04 shown as 10.0, and scales the current
    // by k_min: 42 × 0.5 = 21 A.
    request.display = {.nodeVoltages = true, .currents = true, .minimumRegime = true};
    EXPECT_EQ(labelOf(scene(), LabelOwner::Node, 2).text, " 1\n U= 10.0 кВ");
    EXPECT_EQ(labelOf(scene(), LabelOwner::Branch, line).text, " I=21 A");
}

TEST_F(FeederSceneTest, ColoursByLoadingKeepTheirBounds) {
    request.display.loading = true;
    // The bounds are shares of unom, here 10, and belong to the inner band: 9.0 is still blue and
    // 11.0 still rose, while 8.99 and 11.01 fall outside.
    for (const auto& [voltage, colour] : {std::pair{8.99, c_hblue},
                                          {9.0, c_blue},
                                          {9.5, c_dgreen},
                                          {10.5, c_dgreen},
                                          {11.0, c_rose},
                                          {11.01, c_red}}) {
        sections.edit(line).u_rab = voltage;
        EXPECT_EQ(scene().shaps[1].colour, colour) << voltage;
    }
    // A density equal to an upper bound stays in the lower band: 1.0 is still gray, and 3.0 still
    // red where 3.1 is yellow.
    for (const auto& [density, colour] : {std::pair{0.09, c_hblue},
                                          {0.1, c_gray},
                                          {1.0, c_gray},
                                          {2.0, c_hbrown},
                                          {3.0, c_red},
                                          {3.1, c_yellow}}) {
        sections.edit(line).i_rab = density;
        EXPECT_EQ(scene().lins[0].stroke.colour, colour) << density;
    }
    for (const auto& [loading, symbol] :
         {std::pair{0.09, "tr10"}, {0.2, "tr11"}, {0.9, "tr01"}, {1.2, "tr12"}, {1.5, "tr13"}}) {
        // Turns the wanted loading into the stored current of the 400 transformer; 0.9 gives about
        // 20.8.
        sections.edit(substation).i_rab = loading * 400 / 17.3;
        EXPECT_EQ(scene().pic[0].symbol, symbol) << loading;
    }
}

TEST_F(FeederSceneTest, StatesOfSectionsShowInTheirSymbols) {
    // The flags set through this reference pile up, so each check also shows that the newest state
    // wins over all those set before it.
    FeederSection& tp = sections.edit(substation);
    tp.podkt = true;
    EXPECT_EQ(scene().pic[0].symbol, "tr02");
    tp.kbal = tp.uchet_top = true;
    EXPECT_EQ(scene().pic[0].symbol, "tr05");
    tp.tip_nagr = LoadKind::Energy;
    EXPECT_EQ(scene().pic[0].symbol, "tr08");
    tp.err_name = true;
    EXPECT_EQ(scene().pic[0].symbol, "tr14");

    // The transformer's flags must not touch the line, which still has its ordinary width here;
    // its own err_name then widens it to 4.
    EXPECT_DOUBLE_EQ(scene().lins[0].stroke.width, 2.4);
    sections.edit(line).err_name = true;
    EXPECT_EQ(scene().lins[0].stroke.width, 4);
    sections.edit(line).podkt = sections.edit(line).kbal = true;
    EXPECT_EQ(scene().lins[0].stroke.style, LineStyle::DashDot);
    EXPECT_EQ(scene().lins[0].stroke.colour, c_rose);
}

TEST_F(FeederSceneTest, TransformersHangSideBySideFromARaisedBus) {
    // With these two, three transformers hang from node 1, whose row id is 2.
    sections.appendAll({transformer(1, 4), transformer(1, 5)});
    const BuiltScene built = sxema(nodes, sections, supply, request);
    EXPECT_EQ(built.raisedBuses, (std::map<RowId, int>{{2, 15}}));
    // The bus starts 4 px left of and above the node's centre at (230, 170). Its bottom, 166 + 8 =
    // 174, is where the pictures begin, and they follow each other every 40 px: 235, 275, 315.
    EXPECT_EQ(built.scene.shaps[1].box, QRectF(226, 166, 128, 8));
    EXPECT_EQ(built.scene.pic[0].box, QRectF(235, 174, 32, 80));
    EXPECT_EQ(built.scene.pic[2].box.left(), 315);
}

TEST_F(FeederSceneTest, ASideBranchBendsAtItsEndNodeAndItsLabelFollows) {
    const RowId side = sections.append(wire(1, 7));
    FeederNode node;
    // The cell is set by hand because the layout ran before this section was added. Column 3 and
    // row 3 give the centre (410, 290).
    node.nyzl = 7, node.poz_h = 3, node.poz_v = 3;
    nodes.append(node);
    request.display.marks = true;
    const Scene built = scene();
    // The two trunk lines take the first two places, and the side branch needs two strokes: down
    // in the column of node 1, then across in the row of node 7. Its label stands over the second
    // stroke.
    EXPECT_EQ(built.lins[2].line, QLineF(230, 170, 230, 290));
    EXPECT_EQ(built.lins[3].line, QLineF(230, 290, 410, 290));
    EXPECT_EQ(labelOf(built, LabelOwner::Branch, side).box.bottom(), 290 - 0.5 - 2); // half the line, a gap
}

TEST_F(FeederSceneTest, ASectionsLabelStandsOverItsLineHoweverTallAndFollowsADrag) {
    FeederSection& first = sections.edit(line);
    // The non-zero dpx adds a row of its own, so the label has five: mark, current, flow and two
    // of losses.
    first.i_rab = 0.6, first.p_rab = 125.4, first.dp = 3.5, first.dpx = 0.5;
    request.display = {.marks = true, .currents = true, .flows = true, .losses = true};
    const QRectF box = labelOf(scene(), LabelOwner::Branch, line).box;
    EXPECT_EQ(box.height(), 5 * 14);
    EXPECT_EQ(box.bottom(), 170 - 1.2 - 2); // the line is 2.4 px wide
    for (const Label& other : scene().labs)
        EXPECT_FALSE(other.owner == LabelOwner::Node && other.box.intersects(box))
            << other.text.toStdString();

    // The shift is added to the automatic place: the top goes from 96.8 to 136.8.
    sections.edit(line).text_v = 40; // down below the line, where nothing stands
    EXPECT_EQ(labelOf(scene(), LabelOwner::Branch, line).box.top(), box.top() + 40);
}

TEST(FeederLabels, NoneCoversAnotherOrASymbolAtAnyZoomInAnyMode) {
    // A trunk with a substation at every node, a side line with its own, and a parallel copy of one line.
    Table<FeederSection> sections;
    // The second wire(1, 2) is the parallel copy, so two lines with labels compete for the space
    // between the same nodes.
    sections.appendAll({wire(0, 1), wire(1, 2), wire(2, 3), wire(3, 4), wire(3, 5), wire(1, 2),
                        transformer(1, 6), transformer(2, 7), transformer(3, 8), transformer(4, 9),
                        transformer(5, 10), transformer(5, 11)});
    // Every result is filled in so that the labels reach their full height when everything is
    // displayed; zeros would leave rows out and make the test easier to pass.
    for (const RowId id : sections.ids()) {
        FeederSection& section = sections.edit(id);
        section.name = section.name1 = "Участок";
        section.s_tran = section.isTransformer() ? 160 : 70;
        section.u_rab = section.isTransformer() ? 0.402 : 10.2;
        section.i_rab = section.isTransformer() ? 4 : 1.5;
        section.p_rab = 1783, section.q_rab = 880, section.dp = 3.3, section.dq = 1.4;
        section.dpx = 0.35, section.dqx = 2.8;
    }
    Table<FeederNode> nodes;
    graf(sections, nodes, {1, 1, 1, 1}, 10, Layout::Rebuild);
    const FeederSupply supply{.unom = 10, .umax = 10.5, .umin = 10.2, .k_min = 0.3};
    const DisplaySettings everything{.nodeNames = true,
                                     .nodeVoltages = true,
                                     .marks = true,
                                     .currents = true,
                                     .sectionNames = true,
                                     .flows = true,
                                     .losses = true};
    // Sixteen scenes are built: two displays, viewer and editor, four zooms. Comparing with an
    // empty list makes a failure print the labels concerned.
    for (const DisplaySettings& display : {DisplaySettings{}, everything})
        for (const bool editing : {false, true})
            for (const Zoom zoom : {Zoom::Percent150, Zoom::Percent100, Zoom::Percent70, Zoom::Percent25}) {
                const SceneRequest request{
                    .form = {1356, 600}, .reg_m = zoom, .pred_sx = editing, .display = display};
                EXPECT_EQ(labelCoverings(sxema(nodes, sections, supply, request).scene), QStringList())
                    << "zoom " << static_cast<int>(zoom) << (editing ? " in the editor" : "");
            }
}

TEST_F(FeederSceneTest, OnlyTheWindowIsDrawnAndASearchScrollsIt) {
    // Row 3 is node 2. In column 20 it lies beyond the window, so only nodes 0 and 1 are drawn.
    nodes.edit(3).poz_h = 20;
    EXPECT_EQ(scene().shaps.size(), 2U);
    // Seven columns of 180 px fit into a width of 1270, and the line is cut at 7 × 180 = 1260.
    EXPECT_EQ(scene().lins[1].line.x2(), 1260);
    EXPECT_EQ(scene().shaps[0].colour, c_dgreen);

    // The search takes a node number, not a row id. The scroll brings column 20 to the last
    // visible one, 20 - 7 = 13, and nodes 0 and 1 drop out of the scene.
    request.pfind = 2;
    EXPECT_EQ(scene().viewport.scroll, (Scroll{13, 0}));
    ASSERT_EQ(scene().shaps.size(), 1U);
    EXPECT_EQ(scene().shaps[0].colour, c_red);
}

TEST_F(FeederSceneTest, TheEditorShowsNumbersAndHiddenLabels) {
    nodes.edit(1).pr_text = sections.edit(line).pr_text = 1;
    request.display.marks = true;
    // Three nodes and three sections would give six labels; the two with pr_text set are left out.
    EXPECT_EQ(scene().labs.size(), 4U);
    request.pred_sx = true;
    EXPECT_EQ(labelOf(scene(), LabelOwner::Node, 1).colour, c_yellow);
    EXPECT_EQ(labelOf(scene(), LabelOwner::Branch, line).text, "0-1\n ");
    request.reg_m = Zoom::Percent70;
    // Four again, but not the same four: at this zoom both lines lose their labels, while the
    // three nodes, the hidden one included, and the transformer keep theirs.
    EXPECT_EQ(scene().labs.size(), 4U);
    EXPECT_EQ(labelOf(scene(), LabelOwner::Branch, substation).text, " ");
    // This switches off the labels of the three nodes, which leaves the transformer's alone.
    request.pcntu = false;
    ASSERT_EQ(scene().labs.size(), 1U);
    EXPECT_EQ(scene().labs[0].record, substation);
}

TEST(LineScene, ASideBranchLeavesItsOwnNodeNotTheNextOneOfTheTrunk) {
    Table<LineSection> sections;
    sections.appendAll({span(0, 1, 40), span(1, 2, 40), span(2, 3, 40), span(1, 4, 40), span(4, 5, 40)});
    Table<LineNode> nodes;
    graf04(sections, nodes, {1, 1, 1, 1, 1}, Layout::Rebuild);
    const auto scene = [&] { return sxem04(nodes, sections, {}, {.form = {1270, 914}}).scene; };

    // Node 1 is in cell (2, 2), and node 4 in (3, 3), right under node 2.
    EXPECT_EQ(scene().lins[3].line, QLineF(230, 230, 230, 410));
    EXPECT_EQ(scene().lins[4].line, QLineF(230, 410, 410, 410));
    // The mini-map must bend the same way; its cells are 40 px apart instead of 180.
    EXPECT_EQ(scene().map.linm[3].line, QLineF(80, 80, 80, 120));

    // Where no node is in the way, the line bends in the row of its upper node.
    nodes.edit(nodes.firstWhere([](const LineNode& node) { return node.nyzl == 5; })).poz_v = 4;
    // Section 1-4 still takes two strokes, so this is the first one of section 4-5: across in row
    // 3 up to the column of node 5, before it goes down to row 4.
    EXPECT_EQ(scene().lins[5].line, QLineF(410, 410, 590, 410));
}

TEST(LineScene, ShowsEachPhase) {
    LineSection first = span(0, 1, 40);
    first.s_pr = 25;
    first.u_raba = 240, first.u_rabb = 221.44, first.u_rabc = 219, first.u_rab0 = 1.2, first.u_rmna = 228;
    // Phase b is left at zero. Its current is still shown as 0, but the node's label leaves out
    // its power; p_a and p_c are divided by 1000, so 2500 appears as 2.5.
    first.i_raba = 60, first.i_rab0 = 8, first.p_raba = 12, first.q_raba = 4, first.p_a = 2500,
    first.p_c = 500;
    Table<LineSection> sections;
    sections.append(first);
    Table<LineNode> nodes;
    graf04(sections, nodes, {1, 1, 1, 1, 1}, Layout::Rebuild);
    const LineSupply supply{.k_zap04 = 0.5, .umx_04 = 230, .umn_04 = 200, .k_min04 = 0.25, .kol_day = 30};
    SceneRequest request{
        .form = {1270, 914},
        .display = {.nodeVoltages = true, .marks = true, .currents = true, .flows = true, .loading = true}};

    BuiltScene built = sxem04(nodes, sections, supply, request);
    EXPECT_EQ(labelOf(built.scene, LabelOwner::Node, 1).text, " 0\n U=230.0");
    EXPECT_EQ(labelOf(built.scene, LabelOwner::Node, 2).text,
              " 1\n Ua=240.0,Ub=221.4\n Uc=219.0,Uo=  1.2\n Pa=2.5 Pc=0.50");
    EXPECT_THAT(labelOf(built.scene, LabelOwner::Branch, 1).text,
                HasText(" AC- 35; 40м\n Ia=   60,Ib=   0\n Ic=    0,Io=   8\n Sa=12+J4.0\n"));
    EXPECT_EQ(built.raisedBuses, (std::map<RowId, int>{{2, 2}}));
    EXPECT_EQ(built.scene.shaps[0].colour, c_dgreen);
    EXPECT_EQ(built.scene.shaps[1].colour, c_rose);
    // The colour follows the density of the loaded phase, 60 / 25 = 2.4.
    EXPECT_EQ(built.scene.lins[0].stroke.colour, c_red);

    // The energy is shown in thousands: 12 × 360 = 4320 appears as 4.3, and 4 × 360 = 1440 as 1.4.
    request.display.asEnergies = true; // 0.5 × 30 × 24 h = 360 h
    EXPECT_THAT(labelOf(sxem04(nodes, sections, supply, request).scene, LabelOwner::Branch, 1).text,
                HasText(" Wa=4.3+J1.4"));

    request.display = {.nodeVoltages = true, .loading = true, .minimumRegime = true};
    built = sxem04(nodes, sections, supply, request);
    EXPECT_EQ(labelOf(built.scene, LabelOwner::Node, 2).text, " 1\n Ua=228.0,Ub=  0.0\n Uc=  0.0");
    // Node 0 is now coloured by umn_04, 200, instead of umx_04, 230.
    EXPECT_EQ(built.scene.shaps[0].colour, c_blue);
    EXPECT_EQ(built.scene.shaps[1].colour, c_rose);
    // k_min04 reduces the current to 60 × 0.25 = 15, so the density falls from 2.4 to 0.6.
    EXPECT_EQ(built.scene.lins[0].stroke.colour, c_gray);

    request.pred_sx = true; // the editor does not know the minimum regime
    built = sxem04(nodes, sections, supply, request);
    EXPECT_EQ(built.scene.shaps[1].colour, c_dgreen);
    // The flag for the minimum regime is still set in the request, yet the density counts as 2.4
    // again.
    EXPECT_EQ(built.scene.lins[0].stroke.colour, c_red);
}

} // namespace
} // namespace tiz::tiz10
