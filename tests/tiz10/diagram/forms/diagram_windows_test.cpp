/*
 * Opens the diagram viewer and editor inside a test program, works them with mouse, keys and
 * toolbar, and checks both what the windows show and what ends up in the tables. The fixture fills
 * a Starter folder with one feeder and one line under it; open() points the context at one of
 * them, runs the command and waits for the interface to settle. Dialogs are reached by right
 * clicks at positions taken from the current scene. What a dialog changed is read back from the
 * tables only after a save, an Esc or a close.
 */
#include "platform/diagram/forms/window_names.h"
#include "platform/ui/frame.h"
#include "support/forms/canvas_driver.h"
#include "support/printers.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/diagram/forms/diagram_windows.h"
#include "tiz10/support/forms/test_program.h"

#include <gtest/gtest.h>

namespace tiz::tiz10 {
namespace {

const KeyChain feeder{1, 1, 1, 1};
// The first four parts repeat the feeder's key, which is how the line is tied to its feeder.
const KeyChain line{1, 1, 1, 1, 1};
constexpr char save[] = "Cохранить изменения";

// The order of the sections matters, because the tests address them by position: 0-1 is row 0, 1-2
// is row 1 and the transformer 2-3 is row 2. A section added during a test therefore becomes row
// 3.
void addNetwork(Tables& tables) {
    addFeeder(tables, addCentre(tables, addDistrict(tables)),
              {wire(0, 1), wire(1, 2), transformer(2, 3, "TM- 400", 250)});
    addLine(tables, feeder);
}

class DiagramWindowsTest : public testing::Test, public TestProgram {
protected:
    DiagramWindowsTest() : TestProgram(FolderContent::Starter, addNetwork) {}

    // The current key is set first, so that the command already finds the feeder or line it is to
    // show.
    void open(const QString& command, const KeyChain& key = feeder) {
        context().current = pathOf(tables(), key);
        shell().open(command);
        ui().settle();
    }

    // A right click on another item reuses the dialog that is already open, so a Window obtained
    // earlier goes on working and then shows the new item.
    Window rightClick(QPointF point, const QString& dialog) {
        mouse.click(point, Qt::RightButton);
        return ui().window(dialog);
    }

    /// A point of the line that leaves the first node.
    QPointF onHeadSection() const { return mouse.centre({1, 2}) + QPointF(150, 3); }
    std::vector<FeederSection> storedSections() { return tables().uch_fid.rows(); }

    CanvasDriver mouse{ui()};
};

TEST_F(DiagramWindowsTest, ToolsAndKeysComeAndGoWithTheirWindow) {
    const QStringList tools{"Калькулятор", "Масштаб-70%", "Сделать снимок схемы",
                            "Добавить новую ветвь с узлом (F4)",
                            "Добавить двухобмоточный трансформатор (F3)"};
    // Gives one sign for each tool in the order of the list, so "+++--" means that the calculator,
    // the 70% zoom and the snapshot are shown and the two adding tools are not.
    const auto shown = [&] {
        QString flags;
        for (const QString& tool : tools)
            flags += ui().toolShown(tool) ? '+' : '-';
        return flags;
    };
    // With no diagram open these keys must do nothing; only the calculator is on the toolbar
    // afterwards.
    for (const char* key : {"F3", "F4", "F6", "F7"})
        ui().key(key);
    EXPECT_EQ(shown(), "+----");

    open(window::feederDiagram);
    EXPECT_EQ(shown(), "+++--");
    EXPECT_THAT(ui().window(diagram::window::viewer).title(),
                HasText(" - Схемные параметры. Дата расчета: "));
    ui().key("Esc");

    open(window::feederDiagramEditor);
    EXPECT_EQ(shown(), "++-++");
    // F3 pressed while F4 is still in force only ends the adding and brings back the plain title.
    // It takes a second F3 to start adding a transformer.
    ui().key("F4");
    ui().key("F3");
    EXPECT_THAT(ui().window(diagram::window::editor).title(), HasText("корректировка схемы"));
    ui().key("F3");
    EXPECT_THAT(ui().window(diagram::window::editor).title(), HasText("трансформатора"));
    // The caption names the present state, so pressing the tool replaces it with the caption of
    // the opposite state.
    ui().tool("Одновременное перемещение всех участков линии ВКЛЮЧЕНО");
    EXPECT_TRUE(ui().toolShown("Одновременное перемещение всех участков линии ОТКЛЮЧЕНО"));
    // The search window opened here and the mini-map must both go when the editor closes.
    ui().key("F7");
    ui().window(diagram::window::editor).closeBox();
    EXPECT_FALSE(ui().isOpen(window::nodeSearch) || ui().isOpen(diagram::window::miniMap));

    // The previous editor was closed while adding a transformer, and the new one must still start
    // in the plain mode. A low-voltage line has no transformer tool.
    open(window::lineDiagramEditor, line);
    EXPECT_EQ(shown(), "++-+-");
    EXPECT_THAT(ui().window(diagram::window::editor).title(), HasText("корректировка схемы"));
}

TEST_F(DiagramWindowsTest, TheMiniMapScrollsHidesAndFollowsItsWidth) {
    open(window::feederDiagram);
    // A fifth of the window frame on the map stands for one column, so a click one pixel beyond it
    // scrolls by exactly one column.
    const double step = mouse.scene().map.window.width() / 5;
    mouse.clickMiniMap({step + 1, 1});
    EXPECT_EQ(mouse.scene().viewport.scroll, (diagram::Scroll{1, 0}));
    ui().tool("Масштаб-25%");
    EXPECT_EQ(mouse.scene().viewport.scroll, (diagram::Scroll{0, 0}));

    // The reference is kept to the end of the test: closing the navigation window hides this frame
    // and does not destroy it.
    const Frame& map = ui().window(diagram::window::miniMap).frame();
    const int height = map.height();
    ui().tool("Открыть и закрыть окно с настройкой отображения (Двойной клик)");
    ui().window(diagram::window::displaySettings).enter("Ширина окна навигации, пикс.", "100");
    EXPECT_EQ(map.height(), height - 50); // two rows of four cells
    EXPECT_TRUE(ui().window(diagram::window::displaySettings).fitsScreen());
    ui().tool("Открыть и закрыть окно навигации по схеме");
    EXPECT_TRUE(map.isHidden());
}

TEST_F(DiagramWindowsTest, TheViewerEditsANodeButCannotDeleteIt) {
    open(window::feederDiagram);
    Window dialog = rightClick(mouse.centre({1, 2}), window::nodeDialog);
    EXPECT_FALSE(dialog.isEnabled("Удалить узел"));
    // The dialog was opened on node 0 and now moves to node 1, which the next line reads through
    // the old handle.
    rightClick(mouse.centre({2, 2}), window::nodeDialog);
    EXPECT_EQ(dialog.text("Номер узла"), "1");
    dialog.enter("nazv", "Опора 5");
    dialog.enter("poz_v", "0");
    EXPECT_EQ(dialog.text("poz_v"), "2") << "a cell off the diagram is refused";
    dialog.type("Номер узла", "12");
    dialog.press(save);
    EXPECT_FALSE(ui().isOpen(window::nodeDialog));
    // The wheel turned by one step over the node is what the check of bus_s below looks for.
    mouse.turnWheel(mouse.centre({2, 2}), 1);
    ui().key("Esc");

    // Renumbering node 1 to 12 must also change the sections that touch it; here it is the start
    // of section 1-2.
    EXPECT_EQ(storedSections()[1].nyzln, 12);
    const FeederNode node = tables().uch_uzf.rows()[1];
    EXPECT_EQ(node.nazv, "Опора 5");
    EXPECT_EQ(node.bus_s, 1);
}

TEST_F(DiagramWindowsTest, ASearchDoesNotChangeWhichNodeTheDialogDeletes) {
    open(window::feederDiagramEditor);
    Window dialog = rightClick(mouse.centre({3, 2}), window::nodeDialog);
    ui().key("F7");
    // The refused minus leaves 1, so the search finds node 1 while the dialog still belongs to
    // node 2.
    ui().window(window::nodeSearch).enter("Номер узла", "-1"); // a node number takes no minus
    ui().window(window::nodeSearch).press("Поиск узла на схеме");
    dialog.press("Удалить узел");
    ui().window(diagram::window::editor).closeBox();
    ASSERT_EQ(storedSections().size(), 1U);
    // The count alone would not tell the nodes apart. Deleting node 2 leaves section 0-1, whereas
    // deleting node 1 would leave the transformer 2-3, whose end is node 3.
    EXPECT_EQ(storedSections()[0].nyzlk, 1);
}

TEST_F(DiagramWindowsTest, TheSectionDialogFollowsTheKindOfItsSection) {
    open(window::feederDiagramEditor);
    Window dialog = rightClick(mouse.scene().pic[0].box.center(), window::feederSectionDialog);
    EXPECT_FALSE(dialog.isVisible("Добавить параллельную ветвь"));
    EXPECT_TRUE(dialog.isVisible("Учет на стороне ВН"));
    dialog.press("Коэффициент загрузки");
    dialog.press("Отключен по ВН");
    EXPECT_FALSE(dialog.isVisible("Отключен по НН"));
    dialog.press("Индивидуальный график");
    EXPECT_EQ(dialog.text("Коэф-т заполнения графика "), "0.50");
    // Compare the test with hourly graphs below, where the same button reports no status and shows
    // no fill factor.
    EXPECT_EQ(user().statuses.size(), 1);
    dialog.press("Индивидуальный tgФ");
    dialog.enter("tg_tp", "0.484");
    EXPECT_TRUE(dialog.fitsScreen());

    // Moving the dialog to the line must not lose what was entered for the transformer; nagr and
    // tg_tp are checked in the tables below.
    rightClick(onHeadSection(), window::feederSectionDialog);
    dialog.enter("Длина, км ", "-0.85");
    dialog.choose("Марка", "AC- 35");
    // The parallel branch is made after the mark was chosen, so the new row must carry that mark
    // too.
    dialog.press("Добавить параллельную ветвь");
    ui().key("Esc");

    const std::vector<FeederSection> sections = storedSections();
    ASSERT_EQ(sections.size(), 4U);
    EXPECT_EQ(sections[2].nagr, 1);
    EXPECT_EQ(sections[2].tg_tp, 0.484);
    EXPECT_EQ(sections[3].kodel, "AC- 35");
    EXPECT_EQ(sections[0].dl, 0.85) << "the minus is refused as it is typed";
    EXPECT_EQ(sections[3].diff_v, 4);
    EXPECT_EQ(context().preferences.pmarkp, "AC- 35");
}

TEST_F(DiagramWindowsTest, TheSectionDialogKeepsItsSizeAndPlaceWhileItsContentChanges) {
    for (const int graphs : {GraphMode::FillFactor, GraphMode::HourlyGraphs}) {
        // The kind of graph is changed before the window opens, and the window is closed at the
        // end of each pass so that the next one starts afresh.
        tables().zentr.edit(tables().zentr.ids()[0]).tip_graph = graphs;
        open("R_FID");
        // Opened on a line, it then shows the transformer and its parts, and the line again.
        Window dialog = rightClick(onHeadSection(), "vv_vtv");
        // The geometry holds position as well as size, so a dialog that only jumps aside fails
        // too.
        const QRect opened = dialog.frame().geometry();
        rightClick(mouse.scene().pic[0].box.center(), "vv_vtv");
        EXPECT_EQ(dialog.frame().geometry(), opened) << "a transformer after a line, graphs " << graphs;
        // Controls listed twice are switched on and off again, which covers both the appearing and
        // the vanishing of the fields that depend on them.
        for (const char* control :
             {"Индивидуальный график", "Коэффициент загрузки", "Пропорциональное распредел.", "Энергия",
              "Индивидуальный tgФ", "Индивидуальный график", "Отключен по ВН", "Отключен по ВН",
              "Отключен по НН", "Отключен по НН"}) {
            dialog.press(control);
            EXPECT_EQ(dialog.frame().geometry(), opened) << control << ", graphs " << graphs;
        }
        rightClick(onHeadSection(), "vv_vtv");
        EXPECT_EQ(dialog.frame().geometry(), opened) << "a line after a transformer, graphs " << graphs;
        ui().window("rsxem").closeBox();
    }
}

TEST_F(DiagramWindowsTest, ATransformersOwnDailyGraphTakesAnyNumberUncheckedButNoMinus) {
    tables().zentr.edit(tables().zentr.ids()[0]).tip_graph = GraphMode::HourlyGraphs;
    open(window::feederDiagramEditor);
    Window dialog = rightClick(mouse.scene().pic[0].box.center(), window::feederSectionDialog);
    dialog.press("Индивидуальный график");
    EXPECT_FALSE(dialog.isVisible("Коэф-т заполнения графика "));
    EXPECT_TRUE(user().statuses.isEmpty());
    dialog.enter("Номер типового графика", "-112");
    ui().window(diagram::window::editor).closeBox();
    EXPECT_EQ(storedSections()[2].tip_graf, 112);
}

TEST_F(DiagramWindowsTest, ALowVoltageLineStartsWithOneSectionAndStoresItsLength) {
    open(window::lineDiagramEditor, line);
    Window dialog = rightClick(onHeadSection(), window::lineSectionDialog);
    EXPECT_EQ(dialog.text("Марка нулевого провода"), "AC- 35");
    dialog.type("Длина, м", "-250");
    ui().window(diagram::window::editor).closeBox();
    // The dialog takes metres while the line's own row holds kilometres: 250 m is stored as 0.25.
    EXPECT_DOUBLE_EQ(rowOf(tables().fid04, line).dlina, 0.25) << "the minus is refused as it is typed";
    // The single section 0-1 needs two nodes, and both must be stored with it.
    EXPECT_EQ(tables().uch_u04.under(line).size(), 2U);
}

} // namespace
} // namespace tiz::tiz10
