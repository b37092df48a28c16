/*
 * Drives the complete program through its menus, tools, keys and dialogs, and checks how the
 * diagram windows and their cards work together. A test opens the viewer or the editor, clicks on
 * cells to open cards, and then reads the tables, the scene or the recorded messages. Changes to
 * the tables that a window should find on opening are made with arrange beforehand. A handler for
 * a modal dialog has to be set before the action that opens the dialog.
 */
#include "platform/diagram/forms/window_names.h"
#include "platform/diagram/placement.h"
#include "support/forms/canvas_driver.h"
#include "support/printers.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/core/registers.h"
#include "tizoc/diagram/forms/diagram_windows.h"
#include "tizoc/support/forms/test_program.h"

#include <QFile>
#include <gtest/gtest.h>

namespace tiz::tizoc {
namespace {

using namespace diagram;

// Captions by which the tests find the controls: undo is a tool of the editor window, save a
// button in cards and dialogs. They must match the program's texts exactly.
constexpr char undo[] = "Отменить изменения (Ctrl+Z)";
constexpr char save[] = "Cохранить изменения";

/// Starts with nodes 1 and 2 in the cells (2, 2) and (4, 2), and one line between them.
struct DiagramWindows : testing::Test, TestProgram {
    // Made afresh for each use, so it goes with the program as it is now, also after a restart.
    CanvasDriver mouse() { return CanvasDriver(ui()); }

    // A right click on a node opens its card. The line between nodes 1 and 2 runs through (3, 2),
    // so a click there opens the branch card.
    Window openCard(Cell cell, const QString& name) {
        mouse().click(mouse().centre(cell), Qt::RightButton);
        return ui().window(name);
    }

    // The adding mode ends once a node is placed, so the key is pressed for each node.
    void addNode(Cell cell) {
        ui().key("F3");
        mouse().click(mouse().centre(cell));
    }
};

TEST_F(DiagramWindows, ToolsAndCompanionsComeAndGoWithTheirWindow) {
    // No diagram is open yet, so the diagram's keys must pass without a tool, a message or a
    // question.
    for (const char* key : {"F3", "F4", "F5", "F6", "F7", "Ctrl+Z", "Ctrl+A"})
        ui().key(key);
    EXPECT_FALSE(ui().toolShown("Масштаб-100%"));
    EXPECT_TRUE(ui().user.statuses.isEmpty() && ui().user.questions.isEmpty());
    ui().tool("Информация о районах");
    ui().window(window::districts).closeBox();

    press("Схема сети");
    EXPECT_TRUE(ui().toolShown("УР") && !ui().toolShown(undo));
    // The viewer opens the same cards as the editor, but with deletion disabled.
    EXPECT_FALSE(openCard({2, 2}, window::nodeCard).isEnabled("Удалить узел"));
    EXPECT_FALSE(openCard({3, 2}, window::branchCard).isEnabled("Удалить ветвь"));
    ui().key("F7");
    // A double click on an empty place opens the display settings.
    mouse().doubleClick(mouse().centre({1, 6}));
    const QStringList companions{diagram::window::miniMap, window::nodeCard, window::branchCard,
                                 window::search, diagram::window::displaySettings};
    for (const QString& name : companions)
        EXPECT_TRUE(ui().window(name).fitsScreen()) << name.toStdString();
    // Closing the main window must take all its companions along.
    ui().window(diagram::window::viewer).closeBox();
    for (const QString& name : companions)
        EXPECT_FALSE(ui().isOpen(name)) << name.toStdString();

    press("Редактор схемы");
    EXPECT_TRUE(!ui().toolShown("УР") && ui().toolShown(undo));
    EXPECT_EQ(ui().window(diagram::window::editor).title(), "Редактор схемы - корректировка схемы");
    // The key still answers with a status, so the user learns why nothing is placed.
    ui().key("F6"); // its button is disabled
    EXPECT_EQ(ui().user.statuses, QStringList{"Все узлы расставлены!"});
}

TEST_F(DiagramWindows, TheNodeCardStoresTypedValuesBeforeItTurns) {
    press("Редактор схемы");
    Window card = openCard({2, 2}, window::nodeCard);
    EXPECT_FALSE(card.isEnabled("220")) << "the node has a branch";
    card.press("БУ");
    card.type("Активная нагрузка, мВт", "7,5");
    openCard({4, 2}, window::nodeCard);
    EXPECT_EQ(card.text("Название узла"), "Второй");
    EXPECT_EQ(tables().uzl[1].p_load, 7.5);
    EXPECT_EQ(tables().uzl[1].tip_uz, NodeType::Load) << "it was not saved";

    addNode({2, 5});
    // The open card has followed to the new node 3. That node has no branches, so its voltage may
    // change. The press stores 220 as umod, and unom stays 110 until the save.
    card.press("220");
    EXPECT_EQ(std::pair(tables().uzl[3].unom, tables().uzl[3].umod), std::pair(110.0, 220.0));
    card.press("Вертикальное");
    card.press(save);
    EXPECT_EQ(std::pair(tables().uzl[3].unom, tables().uzl[3].bus_p), std::pair(220.0, 1));
    // Node 4 starts at 220 kV because the save of node 3 made that the class for new nodes.
    addNode({3, 7});
    EXPECT_EQ(tables().uzl[4].unom, 220);
    // The card shows node 4, which the undo removes.
    ui().tool(undo);
    EXPECT_FALSE(ui().isOpen(window::nodeCard)) << "its node is gone";
}

// The district keeps its old value of 1. It does not become 5, unlike the length further down,
// where the minus is dropped and the digits count.
TEST_F(DiagramWindows, TheCardsRefuseANegativeDistrict) {
    press("Редактор схемы");
    for (const auto& [cell, name] :
         {std::pair{Cell{2, 2}, window::nodeCard}, {Cell{3, 2}, window::branchCard}}) {
        Window card = openCard(cell, name);
        card.enter("Номер района", "-5");
        card.press(save);
    }
    EXPECT_EQ(std::pair(tables().uzl[1].n_r, tables().vtv[1].n_r), std::pair(1, 1));
}

TEST_F(DiagramWindows, TheBranchCardFollowsKindAndSections) {
    // With a class set, the card can offer the marks of 110 kV, such as the transformer looked for
    // below.
    arrange([&] { tables().vtv.edit(1).unom = "110"; });
    press("Редактор схемы");
    Window card = openCard({3, 2}, window::branchCard);
    // The length entered for the sections comes back to the card as its total, shown with three
    // decimals.
    ui().inModal(window::lineSections, [](Window& sections) { sections.enter("dlina", "12"); });
    card.press("Участки");
    EXPECT_EQ(card.text("dlina"), "12.000");
    card.press("Трансформатор");
    EXPECT_TRUE(card.isVisible("Коэффициент трансформации") && !card.isVisible("Участки"));
    EXPECT_TRUE(card.entries("marka").contains("ТДТН-10000/110-В"));
    card.press("Удалить ветвь");
    EXPECT_TRUE(tables().vtv.isEmpty());
    // Deleting the branch leaves both of its nodes drawn.
    EXPECT_EQ(mouse().scene().shaps.size(), 2u);
}

TEST_F(DiagramWindows, TheBranchCardRefusesANegativeLength) {
    arrange([&] {
        Branch& line = tables().vtv.edit(1);
        line.unom = "110";
        // Set in the table directly, since the card would not let a minus be typed.
        line.dlina = -3; // as an older folder may hold it
        line.marka = "АС-300";
    });
    press("Редактор схемы");
    Window card = openCard({3, 2}, window::branchCard);
    card.press("Рассчитать параметры ветви");
    EXPECT_EQ(
        ui().user.messages,
        QStringList{
            "Для ветви 1 - 2 задано отрицательное значение: длина = -3.\nПараметры ветви не рассчитаны."});
    // Nothing is stored from a refused calculation, not even in part.
    EXPECT_EQ(std::pair(tables().vtv[1].r_vet, tables().vtv[1].x_vet), std::pair(0.0, 0.0));

    card.enter("dlina", "-10");
    card.press("Рассчитать параметры ветви");
    const Branch& line = tables().vtv[1];
    EXPECT_EQ(line.dlina, 10) << "the minus is refused as it is typed";
    // Computed for the length of 10, so the mark gives 0.098 of r_vet and -2.86 of b_vet per unit
    // of length.
    EXPECT_DOUBLE_EQ(line.r_vet, 0.98);
    EXPECT_DOUBLE_EQ(line.b_vet, -28.6);
}

TEST_F(DiagramWindows, AddingAThreeWindingTransformerClosesItsCatalogue) {
    press("Редактор схемы");
    ui().tool("Справочник трансформаторов");
    ui().tool("Добавить трехобмоточный трансформатор (F5)");
    ui().inModal(window::threeWinding, [](Window& dialog) { dialog.press(save); });
    mouse().click(mouse().centre({2, 2}));
    // The one line of the start and the three branches of the star.
    EXPECT_EQ(tables().vtv.count(), 4);
    EXPECT_FALSE(ui().isOpen(window::transformers));
}

// Three nodes are drawn before the network is replaced and two after it, so the added node is
// gone. The old step must go with it, because undoing it would act on rows of another network. The
// undo tool can then no longer be used, which the driver reports by throwing.
TEST_F(DiagramWindows, ReplacingTheNetworkClosesTheCardsAndLeavesNothingToUndo) {
    press("Редактор схемы");
    addNode({2, 5});
    openCard({2, 2}, window::nodeCard);
    openCard({3, 2}, window::branchCard);
    ui().menu("Работа с БД", "Создать пустую базу данных");
    EXPECT_FALSE(ui().isOpen(window::nodeCard) || ui().isOpen(window::branchCard));
    EXPECT_EQ(mouse().scene().shaps.size(), 2u);
    EXPECT_THROW(ui().tool(undo), std::exception);
}

TEST_F(DiagramWindows, TheFirstNodeToPlaceIsAskedFor) {
    // Column 0 means that a node has no cell. With neither node placed there is no neighbour to
    // start from, so the program has to ask.
    arrange([&] { tables().uzl.edit(1).poz_h = tables().uzl.edit(2).poz_h = 0; });
    press("Редактор схемы");
    ui().inModal(window::startingNode, [](Window& dialog) {
        dialog.type("nom1", "2");
        dialog.press("ОК");
    });
    ui().tool("Добавление узла, координаты которого не заданы (F6)");
    // The first node placed goes to (5, 5), and it is shown in red so that it can be found.
    EXPECT_EQ(cellOf(tables().uzl[2]), (Cell{5, 5}));
    EXPECT_EQ(mouse().node(2).colour, c_red);
}

TEST_F(DiagramWindows, DisplaySettingsAreStoredAtOnceAndIgnoreBlack) {
    // The program must be closed while its file is removed, and the restart then meets the folder
    // without it.
    quit();
    ASSERT_TRUE(QFile::remove(dir.path() + "/tmpuzl.dbf")); // a folder in which nothing was ever calculated
    restart();
    press("Схема сети");
    mouse().doubleClick(mouse().centre({1, 6}));
    Window settings = ui().window(diagram::window::displaySettings);
    settings.press("Названия узлов");
    // Without calculated results the label falls back to 0.0 kV.
    EXPECT_EQ(mouse().labelTexts().value(0), " 1\n U=  0.0 кВ");
    settings.enter("Ширина окна навигации, пикс.", "300");
    EXPECT_EQ(mouse().scene().map.cellSize, 60);

    // The first press receives the first colour and the second press black, which must not replace
    // it.
    ui().colours = {QColor(1, 2, 3), Qt::black};
    settings.press("35 кВ");
    settings.press("35 кВ");
    // There was no save, so the colour can survive the restart only if it was stored when chosen.
    restart();
    EXPECT_EQ(registers::lineColours.get(tables().name_r, 2), rgb(1, 2, 3));
}

} // namespace
} // namespace tiz::tizoc
