/*
 * Opens feeder diagrams in the viewer and in the editor, works them with mouse, keys and tools,
 * and compares the drawn scene with the section and node tables. The fixture tests use a small
 * network built in code, where a feeder must be entered before its diagram can be opened and edits
 * are read from the tables once the editor is closed. The demo tests use a larger feeder and
 * repeat their checks over several zooms, for labels that cover other things and for nodes hidden
 * by the mini-map.
 */
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/diagram/forms/window_names.h"
#include "platform/diagram/placement.h"
#include "platform/ui/frame.h"
#include "support/forms/canvas_driver.h"
#include "support/label_coverings.h"
#include "support/printers.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/diagram/forms/diagram_windows.h"
#include "tiz10/support/forms/test_program.h"

#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>
#include <set>

namespace tiz::tiz10 {
namespace {

using diagram::Cell;
using Ends = std::vector<std::pair<int, int>>;

const KeyChain centre{1, 1, 1};
const KeyChain feeder{1, 1, 1, 1};
const KeyChain otherFeeder{1, 1, 1, 2};

// Feeder 1 runs 0-1-2-3 with a branch 1-4 and a transformer 3-5, and has a supply of 100 for the
// loss calculation. Feeder 2 is a single wire 0-1, which leaves room to paste into.
void addNetwork(Tables& tables) {
    addCentre(tables, addDistrict(tables));
    addFeeder(tables, centre, {wire(0, 1), wire(1, 2), wire(2, 3), wire(1, 4), transformer(3, 5)},
              [](Feeder& row) { row.enerp = 100; });
    addFeeder(tables, centre, {wire(0, 1)});
}

class DiagramJourney : public testing::Test, public TestProgram {
protected:
    DiagramJourney() : TestProgram(FolderContent::Starter, addNetwork) {}

    // Made anew at each call, so no driver is kept across a closed window or a restart.
    CanvasDriver mouse() { return CanvasDriver(ui()); }

    void openDiagram(const KeyChain& key, const QString& button) {
        enter(key);
        ui().window(window::feeder).press(button);
    }

    // The diagram was opened from the feeder form, so it is closed first and the form after it.
    void closeDiagram(const QString& name) {
        ui().window(name).closeBox();
        ui().window(window::feeder).closeBox();
    }

    /// Draws a rubber band round the cells from `first` to `last`.
    void select(Cell first, Cell last) {
        // The band reaches beyond the cell centres on both sides, so even a single cell gives a
        // band 40 wide and 60 high.
        mouse().drag(mouse().centre(first) - QPointF(20, 40), mouse().centre(last) + QPointF(20, 20));
    }

    /// Of the drawn nodes; a bus is drawn to the right of its cell's centre.
    std::map<int, Cell> shownCells() {
        std::map<int, Cell> cells;
        // The box's top left corner is used instead of its middle, as a wide bus has its middle
        // away from its own cell.
        for (const diagram::NodeShape& node : mouse().scene().shaps)
            cells[node.nomer] = mouse().scene().viewport.nearestCell(node.box.topLeft());
        return cells;
    }

    Ends storedEnds(const KeyChain& key) {
        Ends ends;
        for (const FeederSection& section : tables().uch_fid.rows(tables().uch_fid.under(key)))
            ends.emplace_back(section.nyzln, section.nyzlk);
        return ends;
    }
};

TEST_F(DiagramJourney, AddsUndoesMovesAndKeeps) {
    openDiagram(feeder, "Редактор схемы");
    // Node 5 is missing here because the far end of a transformer is drawn as a picture, not as a
    // node; the four lines counted below are the four wires.
    std::map<int, Cell> expected{{0, {1, 2}}, {1, {2, 2}}, {2, {3, 2}}, {3, {4, 2}}, {4, {2, 3}}};
    EXPECT_EQ(shownCells(), expected);

    ui().key("F4");
    // The click lands 45 to the right of node 3, in empty space, and draws a new section from that
    // node. Numbers 0 to 5 are taken, so its end becomes 6.
    mouse().click(mouse().node(3).box.center() + QPointF(45, 2));
    EXPECT_EQ(ui().window(window::feederSectionDialog).text("Номер конца участка"), "6");
    EXPECT_EQ(mouse().scene().lins.size(), 5U);

    ui().key("Ctrl+Z");
    EXPECT_EQ(shownCells(), expected);
    EXPECT_EQ(mouse().scene().lins.size(), 4U);
    // Undo also closes the dialog of the section that it removes. Ctrl+A then brings the section
    // back for the rest of the test.
    EXPECT_FALSE(ui().isOpen(window::feederSectionDialog));
    ui().key("Ctrl+A");

    // Node 4 has to be selected by a band before the drag can move it, here one cell down from {2,
    // 3} to {2, 4}.
    select({2, 3}, {2, 3});
    mouse().drag(mouse().centre({2, 3}), mouse().centre({2, 4}));
    closeDiagram(diagram::window::editor);
    ASSERT_TRUE(restart());

    // Read after the restart, so these are the stored rows; the added section 3-6 stands last.
    EXPECT_EQ(storedEnds(feeder), (Ends{{0, 1}, {1, 2}, {2, 3}, {1, 4}, {3, 5}, {3, 6}}));
    openDiagram(feeder, "Схема фидера");
    expected[4] = {2, 4};
    expected[6] = {5, 2};
    EXPECT_EQ(shownCells(), expected);
}

TEST_F(DiagramJourney, ShowsResultsFindsANodeAndTakesASnapshot) {
    openDiagram(feeder, "Редактор схемы"); // closing it checks the scheme
    closeDiagram(diagram::window::editor);
    ui().inModal(window::centre, [](Window& form) { form.press("Расчет потерь"); });
    enter(centre);

    openDiagram(feeder, "Схема фидера");
    mouse().doubleClick({900, 450});
    Window settings = ui().window(diagram::window::displaySettings);
    settings.press("Названия узлов");
    settings.press("Токи по линиям, А");
    ASSERT_TRUE(settings.isChecked("Напряжения узлов"));
    settings.closeBox();
    const FeederSection third = tables().uch_fid[tables().uch_fid.under(feeder)[2]];
    ASSERT_GT(third.i_rab, 0);
    // Section 2-3 carries the voltage of its end node 3. The stored i_rab is multiplied by 70, the
    // cross-section of an AC- 70 wire, to get the amperes shown: 0.1 would read as 7 A. Other
    // labels may be present too.
    EXPECT_THAT(mouse().labelTexts(),
                testing::IsSupersetOf({" 3\n U=" + formatFixed(third.u_rab, 5, 1) + " кВ",
                                       " AC- 70; 1.00км\n I=" + formatNumber(third.i_rab * 70, 0) + " A"}));

    ui().key("F7");
    ui().window(window::nodeSearch).enter("Номер узла", "4");
    ui().window(window::nodeSearch).press("Поиск узла на схеме");
    EXPECT_EQ(mouse().node(4).colour, diagram::c_red);

    ui().tool("Сделать снимок схемы");
    const QString path = context().folder.filePath("sxema.bmp");
    EXPECT_EQ(user().openedFiles, QStringList{path});
    const QByteArray file = readFile(path);
    const QSize size = mouse().size(); // the whole window, without the mini-map over it
    EXPECT_EQ(QImage(path).size(), size);
    // A BMP has 54 bytes of headers, and each row of 3 bytes a pixel is padded to a multiple of 4.
    // A width of 101 gives 303 bytes, rounded up to 304.
    EXPECT_EQ(file.size(), 54 + (3 * size.width() + 3) / 4 * 4 * size.height());
    // Bytes 28 and 29 of the file hold the bits per pixel, low byte first.
    EXPECT_EQ(qFromLittleEndian<quint16>(file.constData() + 28), 24);
    // The search coloured node 4 red, and the picture must show that colour as well.
    EXPECT_EQ(QImage(path).pixelColor(mouse().node(4).box.center().toPoint()), QColor(Qt::red));
}

TEST_F(DiagramJourney, PastesIntoAnotherFeederAfterARestart) {
    openDiagram(feeder, "Редактор схемы");
    select({3, 2}, {4, 2});
    mouse().choose(mouse().centre({3, 2}), "Копировать фрагмент");
    // The copied fragment has to outlast the program, since it is pasted in the next run.
    ASSERT_TRUE(restart());

    openDiagram(otherFeeder, "Редактор схемы");
    mouse().choose(mouse().centre({2, 3}), "Вставить фрагмент");
    // Undo must take away the whole paste at once, the nodes as well as the transformer picture,
    // leaving the feeder's own nodes 0 and 1.
    ui().tool("Отменить изменения (Ctrl+Z)");
    EXPECT_EQ(shownCells().size(), 2U);
    EXPECT_TRUE(mouse().scene().pic.empty());
    ui().tool("Вернуть изменения (Ctrl+A)");
    EXPECT_EQ(shownCells(), (std::map<int, Cell>{{0, {1, 2}}, {1, {2, 2}}, {3, {2, 3}}, {4, {3, 3}}}));
    ui().key("Esc");
    // The copied nodes get new numbers: wire 2-3 arrives as 3-4 and transformer 3-5 as 4-5.
    // Nothing joins them to the feeder's own section 0-1.
    EXPECT_EQ(storedEnds(otherFeeder), (Ends{{0, 1}, {3, 4}, {4, 5}}));
}

TEST(DemoDiagram, ShowsEveryResultOfAFeederClearOfTheOthers) {
    TestProgram program(FolderContent::Demo);
    // The losses are calculated first, because most of the flags set below show results that would
    // otherwise be absent.
    program.ui().inModal("zp", [](Window& form) { form.press("Расчет потерь"); });
    program.enter(centre);
    program.enter({1, 1, 1, 2}); // Ф-102, whose substations stand close together
    program.ui().window("fid").press("Схема фидера");
    CanvasDriver mouse(program.ui());
    mouse.doubleClick({900, 450});
    Window settings = program.ui().window("tool_view");
    // A press toggles the flag, so one that is already on must be left alone.
    for (const char* flag : {"Названия узлов", "Напряжения узлов", "Марка линий", "Токи по линиям, А",
                             "Названия линий", "Перетоки по линиям, кВт", "Потери по линиям, кВт"})
        if (!settings.isChecked(flag))
            settings.press(flag);
    settings.closeBox();
    // Repeats both label checks at each scroll position, and names the zoom and the position in a
    // failure.
    const auto lookEverywhere = [&](const QString& where) {
        mouse.scrollEverywhere([&] {
            const diagram::Scroll at = mouse.scene().viewport.scroll;
            EXPECT_EQ(labelCoverings(mouse.scene()), QStringList())
                << where << " at " << at.reg_g << ", " << at.reg_v;
            EXPECT_EQ(labelsByAnotherSymbol(mouse.scene()), QStringList())
                << where << " at " << at.reg_g << ", " << at.reg_v;
        });
    };
    for (const char* zoom : {"Масштаб-150%", "Масштаб-100%", "Масштаб-70%", "Масштаб-25%"}) {
        program.ui().tool(zoom);
        lookEverywhere(zoom);
    }
    program.ui().window("sxema").closeBox();
    program.ui().window("fid").press("Редактор схемы");
    for (const char* zoom : {"Масштаб-150%", "Масштаб-100%", "Масштаб-70%"}) {
        program.ui().tool(zoom);
        lookEverywhere(QString(zoom) + " in the editor");
    }
}

TEST(DemoDiagram, TheMiniMapCoversOnlyItsOwnPlaceAndWhatLiesUnderItCanBeScrolledOut) {
    const KeyChain longFeeder{1, 1, 1, 2}; // Ф-102, whose supports reach beside the map and under it
    TestProgram program(FolderContent::Demo);
    // Holds both ends of each section that is not a transformer, which are the numbers a fully
    // scrolled diagram has to reveal.
    std::set<int> nodes;
    for (const FeederSection& section :
         program.tables().uch_fid.rows(program.tables().uch_fid.under(longFeeder)))
        if (!section.isTransformer()) // whose far end is drawn as its picture
            nodes.insert({section.nyzln, section.nyzlk});
    // Works out from the stored node positions which of these nodes the given viewport shows,
    // independently of what the scene has drawn.
    const auto fitting = [&](const diagram::Viewport& window) {
        std::set<int> fit;
        for (const FeederNode& node :
             program.tables().uch_uzf.rows(program.tables().uch_uzf.under(longFeeder)))
            if (nodes.contains(node.nyzl) && window.showsNode(diagram::cellOf(node)))
                fit.insert(node.nyzl);
        return fit;
    };
    // Entering the centre opens this window modally, and the empty script has nothing to do in it.
    program.ui().inModal("zp", [](Window&) {});
    program.enter(centre);
    program.enter(longFeeder);
    CanvasDriver mouse(program.ui());
    for (const auto& [command, window] : {std::pair{"Схема фидера", "sxema"}, {"Редактор схемы", "rsxem"}}) {
        program.ui().window("fid").press(command);
        for (const char* zoom : {"Масштаб-150%", "Масштаб-100%", "Масштаб-70%", "Масштаб-25%"}) {
            program.ui().tool(zoom);
            // The drawing area is the full window: the mini-map lies over it and takes no space
            // from it.
            EXPECT_EQ(mouse.scene().viewport.form, mouse.size()) << window << ", " << zoom;
            std::set<int> drawn;
            for (const diagram::NodeShape& node : mouse.scene().shaps)
                drawn.insert(node.nomer);
            const diagram::Viewport& shown = mouse.scene().viewport;
            // The comparison viewport is built from the full window size, so a node under the map
            // still has to be drawn.
            EXPECT_EQ(drawn, fitting({mouse.size(), shown.scale, shown.scroll}))
                << window << ", " << zoom << ", with the map";
            for (const diagram::Label& label : mouse.scene().labs)
                EXPECT_TRUE(QRectF({}, QSizeF(mouse.size())).contains(label.box))
                    << window << ", " << zoom << ": " << label.text << " is cut";
            // At one scroll position or another each node must come clear of the map.
            EXPECT_EQ(mouse.nodesSeenBesideTheMiniMap(), nodes) << window << ", " << zoom;
        }
        const QImage withMap = mouse.picture();
        program.ui().tool("Открыть и закрыть окно навигации по схеме");
        EXPECT_EQ(mouse.picture(), withMap) << window << ": hiding the map only uncovers what lay under it";
        // The tool toggles, so this second use brings the map back before the window closes.
        program.ui().tool("Открыть и закрыть окно навигации по схеме");
        program.ui().window(window).closeBox();
    }
}

} // namespace
} // namespace tiz::tiz10
