/*
 * Exercises the network diagram in its viewer and its editor through simulated mouse, keys and
 * toolbar, and compares the drawn scene with the tables behind it. The fixture's tests build or
 * load their own network, while the demo tests start on the demo folder and scan the scene at
 * several zooms and scroll positions. Labels, colours and symbols are read from the open diagram,
 * so a window must be opened first. Regime figures also need a finished power flow and the regime
 * display, which sets the order of steps in many of the tests.
 */
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/diagram/forms/scene_painter.h"
#include "platform/diagram/forms/window_names.h"
#include "platform/diagram/label_text.h"
#include "platform/diagram/placement.h"
#include "platform/ui/frame.h"
#include "support/forms/canvas_driver.h"
#include "support/label_coverings.h"
#include "support/printers.h"
#include "tizoc/core/editing.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/settings.h"
#include "tizoc/diagram/forms/diagram_windows.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/forms/test_program.h"
#include "tizoc/support/reference_networks.h"

#include <QImage>
#include <QRegularExpression>
#include <QtEndian>
#include <gtest/gtest.h>

#include <set>

namespace tiz::tizoc {
namespace {

using namespace diagram;

// Must match the button caption character for character; the branch card and the three-winding
// dialog both use it.
constexpr char save[] = "Cохранить изменения";

struct DiagramJourney : testing::Test, TestProgram {
    CanvasDriver mouse() { return CanvasDriver(ui()); }

    // Keeps the order of the table and does not sort, so the comparisons below also fix where
    // added nodes are put.
    std::vector<int> numbers() {
        std::vector<int> all;
        for (const Node& node : tables().uzl)
            all.push_back(node.n_uzl);
        return all;
    }

    // Searches the scene as it is drawn now and returns the first match. A record without a drawn
    // label gives an empty string, so a comparison with expected text fails instead of the lookup.
    QString label(LabelOwner owner, RowId record) {
        for (const Label& label : mouse().scene().labs)
            if (label.owner == owner && label.record == record)
                return label.text;
        return {};
    }
};

TEST_F(DiagramJourney, ANetworkIsDrawnUndoneCopiedAndKept) {
    ui().menu("Работа с БД", "Создать пустую базу данных");
    press("Редактор схемы");
    // F3, F4 and F5 each choose what the next mouse gesture does: place a node, draw a branch or
    // insert a three-winding transformer. The key therefore has to come right before its click or
    // drag.
    ui().key("F3");
    mouse().click(mouse().centre({6, 2}));
    ui().window(window::nodeCard).closeBox();

    ui().key("F4");
    // The drag starts at node 2 and ends at the new node 3, yet the branch is expected to be
    // stored as 3–2.
    mouse().drag(mouse().centre({4, 2}), mouse().centre({6, 2}));
    Window card = ui().window(window::branchCard);
    card.choose("marka", "АС-120");
    card.press("Рассчитать параметры ветви");
    EXPECT_EQ(card.text("R, Oм"), "2.4900"); // 10 km of 0.249 ohm/km
    card.press(save);
    EXPECT_EQ(std::tuple(tables().vtv[2].nvn, tables().vtv[2].nvk, tables().vtv[2].s_prov),
              std::tuple(3, 2, 120));

    ui().key("F5");
    // The script is handed over before the click further down, because the dialog opens during
    // that click and has to be worked while it is up.
    ui().inModal(window::threeWinding, [](Window& dialog) {
        // Number 2 belongs to an existing node, so saving stays disabled until a free number is
        // entered.
        dialog.enter("Номер узла НН", "2");
        EXPECT_FALSE(dialog.isEnabled(save));
        dialog.enter("Номер узла НН", "12");
        dialog.choose("Марка обмотки ВН", "ТДТН-25000/110-В");
        EXPECT_EQ(dialog.text("Марка обмотки CН"), "ТДТН-25000/110-С");
        dialog.choose("U  НН", "  6.3");
        dialog.press(save);
    });
    mouse().click(mouse().centre({6, 2}));
    // The index is a row, not a node number: the sixth row is node 12, after 1, 2, 3, 10 and 11.
    EXPECT_EQ(tables().uzl[6].unom, 6.3);
    // The transformer came as three nodes and three branches, and one undo must take back all of
    // it: 5 − 3 = 2 branches are left. Redo must give the same numbers again.
    ui().key("Ctrl+Z");
    EXPECT_EQ(std::pair(numbers(), tables().vtv.count()), std::pair(std::vector{1, 2, 3}, 2));
    ui().key("Ctrl+A");
    EXPECT_EQ(std::pair(numbers(), tables().vtv.count()), std::pair(std::vector{1, 2, 3, 10, 11, 12}, 5));

    // The frame encloses node 3 and the transformer's nodes 10, 11 and 12, but not node 2 at
    // column 4. Pasting thus adds four nodes, numbered from 13, and only the three branches with
    // both ends inside: 5 + 3 = 8.
    mouse().drag(mouse().centre({5, 1}) - QPointF(20, 0), mouse().centre({8, 5}));
    mouse().choose(mouse().centre({7, 4}), "Копировать фрагмент");
    mouse().choose(mouse().centre({10, 2}), "Вставить фрагмент");
    EXPECT_EQ(numbers(), (std::vector{1, 2, 3, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(tables().vtv.count(), 8);
    // A pasted branch must point at the new numbers; one that kept an end missing from the table
    // would be caught here.
    for (const Branch& branch : tables().vtv)
        EXPECT_TRUE(tables().uzl.find({branch.nvn}) && tables().uzl.find({branch.nvk}));

    const auto drawn = std::pair(tables().uzl.rows(), tables().vtv.rows());
    restart();
    press("Редактор схемы");
    EXPECT_TRUE(std::pair(tables().uzl.rows(), tables().vtv.rows()) == drawn);
    // The drawing outlives the restart but the undo journal does not: the driver throws because
    // the tool cannot be used.
    EXPECT_THROW(ui().tool("Отменить изменения (Ctrl+Z)"), std::exception);
}

TEST_F(DiagramJourney, ALaidOutNetworkShowsItsRegime) {
    Network network{
        {balancingNode(1), loadNode(2, 110, 20, 10), loadNode(3, 10.5, 5, 2), loadNode(4),
         loadNode(5, 110, 1)},
        {line(1, 2, 5, 10), transformer(2, 3, 0.08, 4, 80), line(2, 4, 5, 10), line(4, 5, 5, 10)}};
    network.nodes[4].name_uz = "Дальняя";
    setNetwork(network);
    arrange([&] {
        registers::displayFlags.set(tables().name_r, 4, true); // loads
        // Scales active loads only. Node 2 shows 20 × 1.1 = 22 with its reactive 10 unchanged, and
        // the first branch carries (20 + 5 + 1) × 1.1 = 28.6 before losses.
        tables().comm_inf.edit(settingsRecord).korr_pl = 1.1;
        applySettings(context());
    });
    press("Схема сети");
    EXPECT_TRUE(ui().window(diagram::window::viewer).title().startsWith("Схема не задана"));
    ui().window(diagram::window::viewer).closeBox();

    ui().menu("Работа с БД", "Автоматическое формирование графической схемы");
    press("Схема сети");
    ui().tool("УР");
    ui().chooseTool("Режимные параметры");
    EXPECT_TRUE(ui().window(diagram::window::viewer).title().contains("Режимные параметры"));
    const double voltage = tables().tmpuzl[2].umod;
    EXPECT_EQ(label(LabelOwner::Node, 2), " Узел 2\n U=" + formatNumber(voltage, 1) + " кВ\n Sн=22+J10.0");
    EXPECT_EQ(label(LabelOwner::Branch, 1),
              " > 29  > J" + sFormat(tables().tmpvtv[1].potok_q)); // 28.6 MW and the losses
    EXPECT_EQ(mouse().node(2).colour, c_wiol);
    EXPECT_EQ(mouse().node(3).colour, c_blue); // at most 115 × 0.08 = 9.2 kV

    ui().key("F7");
    // Part of the name in lower case is enough to find the node "Дальняя".
    ui().window(window::search).enter("Введите название узла, которое нужно найти", "дальн");
    ui().window(window::search).press("Найти узел#2");
    EXPECT_EQ(mouse().node(5).colour, c_red);
    // Choosing the display again recolours the nodes and so removes the red mark of the search.
    // The snapshot below relies on this, as it expects the regime colour in the middle of node 5.
    ui().chooseTool("Режимные параметры");
    EXPECT_EQ(mouse().node(5).colour, c_wiol);

    ui().tool("Сделать снимок схемы");
    const QString snapshot = context().folder.filePath("sxema.bmp");
    // In a BMP file the 16-bit colour depth lies 14 bytes into the info header, which follows a
    // file header of 14 bytes.
    constexpr int bitsPerPixelAt = 28;
    EXPECT_EQ(qFromLittleEndian<quint16>(readFile(snapshot).constData() + bitsPerPixelAt), 24);
    EXPECT_EQ(QImage(snapshot).size(), mouse().size()) << "the whole window, without the mini-map over it";
    EXPECT_EQ(QImage(snapshot).pixelColor(mouse().node(5).box.center().toPoint()), QColor(255, 0, 255));
    EXPECT_EQ(ui().user.openedFiles, QStringList{snapshot});

    ui().window(diagram::window::viewer).closeBox();
    press("Напряжения и потоки");
    // Grid rows count from 0 and table rows from 1, so row 1 here is the node read above as
    // tmpuzl[2].
    const GridDriver viewer = ui().window(window::flowViewer).grid("tmpuzl");
    EXPECT_EQ(viewer.text(1, "Pн,МВт"), "22.000");
    EXPECT_NEAR(viewer.text(1, "Uрас,кВ").toDouble(), voltage, 0.005);
}

/// Ticks every figure of the regime in the display settings of the open viewer.
void showEveryFigure(TestProgram& program) {
    CanvasDriver(program.ui()).doubleClick({1300, 120});
    Window settings = program.ui().window("tool_view");
    // Pressing a flag toggles it, so those already ticked are skipped; pressing them would hide
    // their figures.
    for (const char* flag :
         {"Напряжения узлов, кВ", "Генерации узлов, МВТ (мвар)", "Нагрузки узлов, МВТ (мвар)", "Марка линий",
          "Токи по линиям, А", "Перетоки по линиям, МВТ (мвар)", "Потери по линиям, КВТ (квар)",
          "Параметры линий, Ом (мкСим)", "Коэффициент трансформации"})
        if (!settings.isChecked(flag))
            settings.press(flag);
    settings.closeBox();
}

TEST(DemoDiagram, ShowsEveryRegimeFigureClearOfTheOthers) {
    TestProgram program(FolderContent::Demo);
    CanvasDriver mouse(program.ui());
    program.press("Схема сети");
    program.ui().tool("УР");
    program.ui().chooseTool("Режимные параметры");
    showEveryFigure(program);
    // Степная and Полевая, where the labels stand closest, lie beyond the first window at 150 %.
    const auto lookEverywhere = [&](const QString& where) {
        for (const char* zoom : {"Масштаб-150%", "Масштаб-100%", "Масштаб-70%", "Масштаб-50%"}) {
            program.ui().tool(zoom);
            mouse.scrollEverywhere([&] {
                // The position is read at each stop for the failure message, since the lists name
                // what overlaps but the zoom and scroll are needed to find it again.
                const Scroll at = mouse.scene().viewport.scroll;
                EXPECT_EQ(labelCoverings(mouse.scene()), QStringList())
                    << where << zoom << " at " << at.reg_g << ", " << at.reg_v;
                EXPECT_EQ(labelsByAnotherSymbol(mouse.scene()), QStringList())
                    << where << zoom << " at " << at.reg_g << ", " << at.reg_v;
            });
        }
    };
    lookEverywhere("");
    program.ui().window(diagram::window::viewer).closeBox();
    program.press("Редактор схемы");
    lookEverywhere("in the editor, ");
}

/// The labels of the whole network.
QStringList everyLabel(CanvasDriver& mouse) {
    // A label visible from several scroll positions may be collected more than once. The callers
    // only filter the list, search it or test it for emptiness, so repeats do not matter to them.
    QStringList found;
    mouse.scrollEverywhere([&] { found << mouse.labelTexts(); });
    return found;
}

/// The labels that give a figure of a power flow.
QStringList regimeFigures(CanvasDriver& mouse) {
    // Matches computed figures such as "U=", "Sн=" or "J10", but not inputs such as "R=" or "KT=",
    // which stay on the diagram without a regime.
    static const QRegularExpression figure(R"([UI]=|S[гн]=|dP=|J\d)");
    return everyLabel(mouse).filter(figure);
}

/// The fill of every node symbol, by its number.
std::map<int, Colour> nodeColours(CanvasDriver& mouse) {
    // Keyed by number, so a node met at several scroll positions keeps one entry and two scans can
    // be compared directly, whatever the order of drawing.
    std::map<int, Colour> colours;
    mouse.scrollEverywhere([&] {
        for (const NodeShape& node : mouse.scene().shaps)
            colours[node.nomer] = node.colour;
    });
    return colours;
}

TEST(DemoDiagram, TheMiniMapCoversOnlyItsOwnPlaceAndWhatLiesUnderItCanBeScrolledOut) {
    TestProgram program(FolderContent::Demo);
    std::set<int> nodes;
    for (const Node& node : program.tables().uzl)
        nodes.insert(node.n_uzl);
    // Works out from the cells which nodes a viewport should show, without looking at the scene,
    // and so gives an independent expectation for what is drawn.
    const auto fitting = [&](const Viewport& window) {
        std::set<int> fit;
        for (const Node& node : program.tables().uzl)
            if (window.showsNode(cellOf(node)))
                fit.insert(node.n_uzl);
        return fit;
    };
    CanvasDriver mouse(program.ui());
    for (const auto& [command, window] :
         {std::pair{"Схема сети", diagram::window::viewer}, {"Редактор схемы", diagram::window::editor}}) {
        program.press(command);
        for (const char* zoom :
             {"Масштаб-150%", "Масштаб-100%", "Масштаб-70%", "Масштаб-50%", "Масштаб-25%"}) {
            program.ui().tool(zoom);
            EXPECT_EQ(mouse.scene().viewport.form, mouse.size()) << window << ", " << zoom;
            std::set<int> drawn;
            for (const NodeShape& node : mouse.scene().shaps)
                drawn.insert(node.nomer);
            const Viewport& shown = mouse.scene().viewport;
            // The viewport is rebuilt from the full window size, so a node behind the mini-map
            // still counts as one that must be drawn.
            EXPECT_EQ(drawn, fitting({mouse.size(), shown.scale, shown.scroll}))
                << window << ", " << zoom << ", with the map";
            for (const Label& label : mouse.scene().labs)
                EXPECT_TRUE(QRectF({}, QSizeF(mouse.size())).contains(label.box))
                    << window << ", " << zoom << ": " << label.text << " is cut";
            EXPECT_EQ(mouse.nodesSeenBesideTheMiniMap(), nodes) << window << ", " << zoom;
        }
        const QImage withMap = mouse.picture();
        // The first press hides the map and the second brings it back, so the window is closed in
        // the state in which it was opened.
        program.ui().tool("Открыть и закрыть окно навигации по схеме");
        EXPECT_EQ(mouse.picture(), withMap) << window << ": hiding the map only uncovers what lay under it";
        program.ui().tool("Открыть и закрыть окно навигации по схеме");
        program.ui().window(window).closeBox();
    }
}

TEST(DemoDiagram, AfterAFailedPowerFlowShowsTheSchemeAndNoFigureUntilAGoodRun) {
    TestProgram program(FolderContent::Demo);
    CanvasDriver mouse(program.ui());
    Tables& tables = program.tables();
    const auto multiplyLoads = [&](double factor) {
        program.arrange([&] {
            changeAll(tables.uzl, [factor](Node& node) {
                node.p_load *= factor;
                node.q_load *= factor;
            });
        });
    };
    program.press("Схема сети");
    showEveryFigure(program);
    // Taken before the regime display is chosen, as the reference for the plain colours that must
    // return after the failed run.
    const std::map<int, Colour> ofTheScheme = nodeColours(mouse);
    program.ui().chooseTool("Режимные параметры");
    program.ui().tool("УР");
    // Without these two checks on a good run, the later ones for missing figures and plain colours
    // could pass even if the regime were never drawn.
    ASSERT_FALSE(regimeFigures(mouse).isEmpty());
    ASSERT_NE(nodeColours(mouse), ofTheScheme);

    multiplyLoads(30);
    program.ui().tool("УР");
    ASSERT_EQ(lastFlowOutcome(tables), FlowOutcome::Failed);
    const QSizeF step = mouse.scene().map.window / scrollStepsPerWindow;
    mouse.clickMiniMap({step.width() / 2, step.height() / 2}); // back to the first window
    // Every snapshot goes to the same file, so the picture is loaded at once, before the next one
    // replaces it. Both have to be taken at the same scroll position to be comparable.
    const auto snapshot = [&] {
        program.ui().tool("Сделать снимок схемы");
        return QImage(program.context().folder.filePath("sxema.bmp"));
    };
    const QImage ofTheRegime = snapshot();
    program.ui().chooseTool("Схемные параметры");
    EXPECT_TRUE(ofTheRegime == snapshot()) << "the snapshot shows the colours of the scheme";
    program.ui().chooseTool("Режимные параметры");
    // Makes sure that the loop below has branches to look at.
    ASSERT_GT(mouse.scene().lins.size(), 10u);
    for (const Segment& segment : mouse.scene().lins)
        EXPECT_NE(segment.stroke.colour, c_hblue) << "nor a branch as idle";
    const Window viewer = program.ui().window(diagram::window::viewer);
    EXPECT_TRUE(viewer.title().endsWith("Последний расчет УР не сошелся: результатов расчета нет"));
    EXPECT_EQ(regimeFigures(mouse), QStringList());
    // The failed run must take away results only: names, marks and parameters that come from the
    // input have to remain.
    const QString labels = everyLabel(mouse).join('\n');
    for (const char* input : {"Степная", "АС-150;22.0км", "ТДЦТН-125000/220-С", "KT= ", "R="})
        EXPECT_TRUE(labels.contains(input)) << input;
    EXPECT_EQ(nodeColours(mouse), ofTheScheme) << "no node is coloured as under-voltage";

    // Brings the loads back to their first values, up to rounding, so that the same network
    // converges again.
    multiplyLoads(1.0 / 30);
    program.ui().tool("УР");
    ASSERT_EQ(lastFlowOutcome(tables), FlowOutcome::Done);
    EXPECT_FALSE(regimeFigures(mouse).isEmpty());
    EXPECT_NE(nodeColours(mouse), ofTheScheme);
}

// Takes the node by value and returns the placed one, which lets it stand inside an initializer
// list.
Node inCell(Node node, Cell cell) {
    putInCell(node, cell);
    return node;
}

TEST_F(DiagramJourney, TheToolbarsPowerFlowRedrawsTheDiagramWhenItEnds) {
    setNetwork(
        {{inCell(balancingNode(1), {2, 2}), inCell(loadNode(2, 110, 20, 10), {5, 2})}, {line(1, 2, 5, 10)}});
    press("Схема сети");
    ui().chooseTool("Режимные параметры");
    EXPECT_THAT(label(LabelOwner::Node, 2), HasText("U=  0.0 кВ")) << "no regime yet";

    ui().tool("УР");
    // No display command is given between the run and this check, so the new label has to come
    // from the redraw at the end of the run.
    EXPECT_THAT(label(LabelOwner::Node, 2),
                HasText("U=" + formatFixed(tables().tmpuzl[2].umod, 5, 1) + " кВ"));
    EXPECT_LT(tables().tmpuzl[2].umod, 115);

    // A load that no network can carry: whatever the run leaves, the diagram shows it and nothing older.
    arrange([&] { tables().uzl.edit(2).p_load = 1e6; });
    ui().tool("УР");
    // Taken before the display is chosen again, so it holds what the run itself left on the
    // canvas. The comparison does not presume how the run ended.
    const QStringList shown = mouse().labelTexts();
    ui().chooseTool("Режимные параметры"); // draws anew from the tables
    EXPECT_EQ(shown, mouse().labelTexts());
}

// The journal holds absolute cells. Were it kept, undoing the placement below after the layout would take
// from node 2 the cell that the layout gave it, and redoing it would put the node back where the old layout
// had it: a picture of neither layout.
TEST_F(DiagramJourney, TheLayoutStartsTheOpenEditorsUndoAnew) {
    setNetwork({{inCell(balancingNode(1), {2, 2}), loadNode(2)}, {line(1, 2, 5, 10)}});
    press("Редактор схемы");
    // Places node 2, which has no cell yet, beside its neighbour: column 2 + 2 = 4 in the same
    // row. This is the edit that undo could otherwise take back.
    ui().key("F6");
    ASSERT_EQ(cellOf(tables().uzl[2]), (Cell{4, 2})) << "two columns right of its neighbour";

    ui().menu("Работа с БД", "Автоматическое формирование графической схемы");
    // The root stays at (2, 2); the line's level moves eight columns on and follows its parent's row.
    ASSERT_EQ(cellOf(tables().uzl[2]), (Cell{10, 2}));
    EXPECT_THROW(ui().tool("Отменить изменения (Ctrl+Z)"), std::exception);
    // The key, unlike the tool, may be pressed with nothing to undo, but it must not move the
    // node.
    ui().key("Ctrl+Z");
    EXPECT_EQ(cellOf(tables().uzl[2]), (Cell{10, 2}));
    EXPECT_NO_THROW(mouse().node(2)) << "drawn in its new cell";
}

/// 201 nodes: the balancing node feeds ten 110 kV rings of ten substations, each with a 10 kV bus.
Network ringsOfSubstations() {
    Network network{{balancingNode(1, 220, 230)}, {}};
    for (int ring = 0; ring < 10; ++ring) {
        // Each ring takes 20 numbers, 10 to 29 for the first and 190 to 209 for the last. Even
        // numbers are the 110 kV nodes and the odd one after each is its 10 kV bus.
        const int first = 10 + 20 * ring;
        network.branches.push_back(transformer(1, first, 0.5, 0.5, 10));
        for (int node = first; node < first + 20; node += 2) {
            network.nodes.insert(network.nodes.end(), {loadNode(node, 110), loadNode(node + 1, 10.5, 2, 1)});
            network.branches.push_back(transformer(node, node + 1, 0.09, 1, 20));
            // Closes the ring: in the first one node 28 has no successor, as 30 < 30 is false, and
            // is joined to node 10.
            network.branches.push_back(line(node, node + 2 < first + 20 ? node + 2 : first, 2, 4));
        }
    }
    return network;
}

TEST_F(DiagramJourney, ALargeLayoutOpensAtItsBalancingNodeBesideAMapOfTheWhole) {
    setNetwork(ringsOfSubstations());
    ui().menu("Работа с БД", "Автоматическое формирование графической схемы");
    press("Схема сети");
    // The lookup throws for a node that is not in the scene, so this proves that the window opens
    // at the balancing node without scrolling.
    EXPECT_NO_THROW(mouse().node(1));
    EXPECT_GT(cellOf(tables().uzl[tables().uzl.find({1})]).row, 20) << "it lies far down";

    const MiniMap& map = mouse().scene().map;
    EXPECT_GE(map.cellSize, 3);
    EXPECT_LE(std::max(map.size.width(), map.size.height()), 400 + 10);
    // A branch may be drawn as several segments, so their number is only bounded from below.
    EXPECT_GE(map.linm.size(), static_cast<std::size_t>(tables().vtv.count())) << "every branch is on it";
}

/// The number of the node that a new layout starts from: the last balancing node.
int layoutStart(const Table<Node>& nodes) {
    // The loop does not stop at the first match, so the last one wins; without a balancing node
    // the result is 0.
    int number = 0;
    for (const Node& node : nodes)
        if (node.tip_uz == NodeType::Balancing)
            number = node.n_uzl;
    return number;
}

TEST_F(DiagramJourney, ALargeLayoutOfAReferenceNetworkOpensAtItsBalancingNodeWhateverTheOrder) {
    if (!hasReferenceNetworks())
        GTEST_SKIP() << "TIZ_NETWORKS is not set";
    setNetwork(referenceNetwork("france1888"));
    const int start = layoutStart(tables().uzl);
    const auto layOut = [&] { ui().menu("Работа с БД", "Автоматическое формирование графической схемы"); };
    // Being in the scene is not enough: the whole symbol must lie inside the window and clear of
    // the mini-map.
    const auto expectInView = [&](const char* order) {
        const QRectF symbol = mouse().node(start).box;
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(mouse().size())).contains(symbol)) << order;
        EXPECT_FALSE(symbol.intersects(mouse().miniMapPlace())) << order << ", under the mini-map";
    };

    layOut();
    press("Схема сети");
    EXPECT_GT(cellOf(tables().uzl[tables().uzl.find({start})]).row, 100) << "it lies far down";
    expectInView("laid out, then opened");

    // The second order lays out under an open viewer, which then has to move to the start node by
    // itself instead of on opening.
    ui().window(diagram::window::viewer).closeBox();
    press("Схема сети");
    layOut();
    expectInView("opened, then laid out");
}

} // namespace
} // namespace tiz::tizoc
