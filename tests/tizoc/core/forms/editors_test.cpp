/*
 * Drives the editor windows of the running program through a scripted user interface, then
 * compares what the grids show with what lands in the tables. The fixture loads a small network; a
 * test opens a window, edits cells by grid row and column heading, and reads the record behind
 * them. Grid rows count from 0 and records from 1, so in table order row 1 is record 2. Answers to
 * modal windows and colour choices are set up before the click that asks for them. The last test
 * runs on the demo folder instead and measures the layout.
 */
#include "platform/ui/frame.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/forms/test_program.h"

#include "gmock/gmock.h"

#include <QComboBox>

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

struct Editors : testing::Test, TestProgram {
    Editors() {
        // Records are numbered in the order given here, not by node number: uzl[1] is node 2,
        // uzl[2] the balancing node 3, uzl[3] node 1. The branches are vtv[1] 3–2, vtv[2] the
        // transformer 2–1, vtv[3] 2–3 and vtv[4] 1–4. The row numbers expected in the sorting and
        // search tests rest on this order.
        setNetwork({{loadNode(2, 110, 7.12345), balancingNode(3), loadNode(1, 35)},
                    {line(3, 2), transformer(2, 1, 0.33), line(2, 3), line(1, 4)}});
    }

    Window open(const QString& button, const QString& name) {
        press(button);
        return ui().window(name);
    }
};

TEST_F(Editors, TheLockLeavesOnlyLoadsOfNodesToBeEdited) {
    Window nodes = open("Узлы", window::nodes);
    nodes.grid().enter(1, "Pнагр", "12,5");
    EXPECT_EQ(tables().uzl[2].p_load, 12.5);
    // While the lock is on, the refused entry leaves 110 in the record; the same entry succeeds
    // once unlockScheme() has run.
    nodes.grid().enter(1, "Uном", "220");
    EXPECT_EQ(tables().uzl[2].unom, 110);
    EXPECT_FALSE(nodes.isEnabled("Добавить"));
    EXPECT_TRUE(nodes.shows("снимите запрет"));
    EXPECT_FALSE(ui().window(window::main).isEnabled("Сохранить данные"));

    unlockScheme();
    nodes.grid().enter(1, "Uном", "220");
    // A district number of 1000 is not taken over: n_r is 1 afterwards.
    nodes.grid().enter(1, "Р-н", "1000");
    EXPECT_EQ(tables().uzl[2].unom, 220);
    EXPECT_EQ(tables().uzl[2].n_r, 1);
    // Both buttons add a record to the three: the copy of the current node becomes uzl[4] with its
    // 220 kV, and the new node uzl[5] starts with gr_qg set. The settings window therefore counts
    // 5.
    nodes.press("Копировать");
    nodes.press("Добавить");
    nodes.escape();
    EXPECT_EQ(tables().uzl[4].unom, 220);
    EXPECT_EQ(tables().uzl[5].gr_qg, 1);
    EXPECT_EQ(tables().uzl[1].p_load, 7.12345) << "a mask rounds only what is shown";
    EXPECT_EQ(ui().window(window::settings).text("Всего узлов"), "5");
}

TEST_F(Editors, SearchesAndThePrintoutFollowTheOrderShown) {
    Window nodes = open("Узлы", window::nodes);
    GridDriver grid = nodes.grid();
    // The second click on the same heading reverses the order to 3, 2, 1. Just the view is sorted:
    // uzl[1] is still node 2.
    grid.clickHeading("Узел");
    grid.clickHeading("Узел");
    EXPECT_THAT(grid.texts("Узел"), ElementsAre("3", "2", "1"));
    EXPECT_EQ(grid.colour(0, "Узел"), QColor(Qt::red));
    EXPECT_EQ(tables().uzl[1].n_uzl, 2);

    nodes.enter("Номер узла", "2");
    nodes.press("Найти");
    EXPECT_EQ(grid.currentRow(), 1);
    // The search by name goes on below the current row, from row 1 to row 2. With no row left, the
    // next press returns to row 0 and reports the miss.
    nodes.enter("Название узла", " уЗЕЛ");
    nodes.press("Найти#2");
    EXPECT_EQ(grid.currentRow(), 2);
    nodes.press("Найти#2");
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_THAT(ui().user.statuses, ElementsAre("Такого узла нет"));

    nodes.press("Печать");
    const ReportTable& printed = ui().user.previews.at(0).tables.at(0);
    EXPECT_EQ(printed.text(0, 0), "3");
    EXPECT_EQ(printed.text(3, 7), "7.123");
}

TEST_F(Editors, BranchesAreFoundByEitherOrBothEnds) {
    Window branches = open("Ветви", window::branches);
    // Row 0 (3–2) matches as well, but the search starts after the current row and stops at row 2
    // (2–3), where the ends stand the other way round. Row 3 is 1–4, so the second press misses,
    // goes back to row 0 and reports it.
    branches.enter("nom2", "3");
    branches.enter("nom3", "2");
    branches.press("Найти");
    EXPECT_EQ(branches.grid().currentRow(), 2);
    branches.press("Найти");
    EXPECT_EQ(branches.grid().currentRow(), 0);
    EXPECT_THAT(ui().user.statuses, ElementsAre("Такой ветви нет"));
    // A zero leaves that end open. With 2 still in the other field, the next hit after row 0 is
    // row 1, the transformer 2–1.
    branches.enter("nom2", "0");
    branches.press("Найти");
    branches.escape();
    EXPECT_EQ(open("Ветви", window::branches).grid().currentRow(), 1)
        << "the editor reopens where it was left";
}

TEST_F(Editors, TheMarkListServesTheCurrentBranch) {
    unlockScheme();
    Window branches = open("Ветви", window::branches);
    branches.grid().click(0, "ID");
    // The key moves the current row from 0 to 1, so the mark must go to vtv[2] and leave vtv[1]
    // without one.
    ui().key("Down");
    branches.choose("Марка", "ТДН-16000/110");
    EXPECT_EQ(tables().vtv[2].s_prov, 16000);
    EXPECT_EQ(tables().vtv[1].marka, "");

    branches.grid().enter(3, "Uном", "35");
    EXPECT_EQ(branches.entries("Марка").value(0), "АС-50");
    // The handler has to be registered before the click on row 3 below, which opens the modal
    // window. A length of 10 and a resistance of 4.28 mean 0.428 per km for the chosen wire.
    ui().inModal(window::lineSections, [](Window& sections) {
        sections.enter("dlin1", "10");
        sections.choose("mark1", "АС-70");
        sections.press("Рассчитать параметры ветви");
    });
    branches.grid().click(3, ",..");
    EXPECT_DOUBLE_EQ(tables().vtv[4].r_vet, 4.28);

    branches.grid().enter(0, "KТпрод", "0.094");
    EXPECT_EQ(tables().vtv[1].kt1, 0.094);
}

TEST_F(Editors, LengthsAndCatalogueValuesTakeNoMinus) {
    unlockScheme();
    Window branches = open("Ветви", window::branches);
    // The sign is dropped rather than the entry refused: -10 is stored as 10, and the -4 typed in
    // the sections window as 4.
    branches.grid().enter(2, "L,км; N", "-10");
    branches.grid().enter(1, "L,км; N", "-2");
    ui().inModal(window::lineSections, [](Window& sections) {
        sections.enter("dlin2", "-4");
        sections.closeBox();
    });
    branches.grid().click(2, ",..");
    const Branch& line = tables().vtv[3];
    EXPECT_EQ(std::tuple(line.dlina, line.dlin2, tables().vtv[2].dlina), std::tuple(10.0, 4.0, 2.0));
    // The branch editor has to be closed first, because the menu item for lines is disabled while
    // it is open.
    branches.escape();

    ui().menu("Справочники", "Линии");
    Window wires = ui().window(window::wires);
    wires.choose("Класс напряжения, кВ", "20"); // which has no entries
    // In a class without entries the new one is grid row 0, and rows().back() finds it as the last
    // record of the whole catalogue.
    wires.press("Добавить");
    for (const char* column : {"Сечение", "R, Ом/км", "В,мкСим", "Изоляция"})
        wires.grid().enter(0, column, "-1");
    // Reactance is the exception and keeps its minus, here and in the transformer catalogue below.
    wires.grid().enter(0, "X, Ом/км", "-0.4");
    const Wire wire = tables().kat_lines.rows().back();
    EXPECT_EQ(std::tuple(wire.s_prov, wire.zr, wire.bx, wire.izol, wire.zx),
              std::tuple(1.0, 1.0, 1.0, 1.0, -0.4));
    wires.closeBox();

    ui().menu("Справочники", "Трансформаторы");
    Window transformers = ui().window(window::transformers);
    transformers.choose("Класс напряжения, кВ", "20");
    transformers.press("Добавить");
    for (const char* column : {"S, KBA", "R, Ом", "Px, кВт", "Qx,квар"})
        transformers.grid().enter(0, column, "-1");
    transformers.grid().enter(0, "X, Ом", "-5");
    const TransformerType type = tables().kat_tr.rows().back();
    EXPECT_EQ(std::tuple(type.s_tr, type.r_t, type.px, type.qx, type.x_t),
              std::tuple(1.0, 1.0, 1.0, 1.0, -5.0));
}

TEST_F(Editors, TheBalanceFlagsCountAsTheBranchEditor) {
    unlockScheme();
    Window flags = open("Ввод данных для уточнения баланса", window::branches);
    // The balance view and the branch editor share one window name, and the grid of the view can
    // still be edited after this press.
    press("Ветви");
    EXPECT_FALSE(ui().menuEnabled("Справочники", "Линии"));
    flags.grid().click(1, "Отпуск");
    flags.grid().enter(1, "Uотп", "220");
    EXPECT_TRUE(tables().vtv[2].sotp);
    EXPECT_EQ(tables().vtv[2].uotp, "220");

    ui().menu("Работа с БД", "Создать пустую базу данных");
    EXPECT_FALSE(ui().isOpen(window::branches));
    EXPECT_EQ(ui().window(window::settings).text("Всего ветвей"), "1");
}

TEST_F(Editors, EnergiesComeFromLoadsAndGoBackOnClosing) {
    shell().open(window::energies);
    Window energies = ui().window(window::energies);
    energies.press("Создать шаблон");
    EXPECT_EQ(energies.text("WPн"), "4240") << "7.12345 MW × 744 h × 0.8";
    // With 744 h and the factor 0.8 the way back is 1190.4 / 595.2 = 2, the load expected after
    // closing.
    energies.grid().enter(1, "wp_load", "1190.4");
    // The mark limits the recalculation to this row: 1190.4 × 0.5 = 595.2, while the other rows
    // stay at zero.
    energies.grid().click(1, "Q");
    energies.press("Пересчитать реактивную энергию");
    EXPECT_THAT(energies.grid().texts("wq_load"), ElementsAre("0.000", "595.200", "0.000"));
    energies.escape();
    EXPECT_DOUBLE_EQ(tables().uzl[2].p_load, 2);
    EXPECT_DOUBLE_EQ(tables().uzl[1].q_load, 7.12345 * 0.5);
}

TEST_F(Editors, CataloguesShowOneClassAndCablesAreCompletedOnClosing) {
    ui().menu("Справочники", "Линии");
    Window wires = ui().window(window::wires);
    wires.enter("Длина, км", "10");
    EXPECT_EQ(wires.text("R"), "4.280");
    wires.choose("Класс напряжения, кВ", "20");
    wires.press("Добавить");
    ASSERT_EQ(wires.grid().rowCount(), 1);
    wires.grid().enter(0, "Сечение", "30");
    wires.grid().click(0, "КЛ");
    // The insulation value was never entered; closing the window fills it in from the cable flag
    // and the section of 30.
    wires.closeBox();
    EXPECT_DOUBLE_EQ(tables().kat_lines.rows().back().izol, 3.62 / 24);

    ui().menu("Справочники", "Трансформаторы");
    Window transformers = ui().window(window::transformers);
    transformers.grid().enter(0, "Px, кВт", "30");
    EXPECT_EQ(transformers.text("Gш, мкСим"), "2.23");
    press("Ветви");
    EXPECT_FALSE(ui().isOpen(window::transformers));
}

TEST_F(Editors, DistrictsGetTheirColoursAndRanges) {
    ui().menu("Справочники", "Названия районов");
    // Sets the answer of the colour dialog before the click that asks for it. Red takes the lowest
    // byte of the stored number: 1 + 512 + 196608 = 197121.
    ui().colours = {QColor(1, 2, 3)};
    ui().window(window::districts).grid().click(4, "...");
    EXPECT_EQ(tables().name_r[5].r_clr, 1 + 2 * 256 + 3 * 65536);

    ui().menu("Справочники", "Граничные узлы районов");
    Window ranges = ui().window(window::districtRanges);
    ranges.press("Добавить");
    ranges.grid().enter(0, "Район", "5");
    // No start node is given, yet the range up to 2 covers node 2, which is uzl[1].
    ranges.grid().type(0, "Конечный узел", "2");
    ranges.press("Применить");
    EXPECT_EQ(tables().uzl[1].n_r, 5);
    ranges.press("Удалить");
    ranges.escape();
    // recordCount() also counts records marked as deleted, so zero means the range is really gone.
    EXPECT_EQ(tables().raion.recordCount(), 0);
}

struct DemoEditors : testing::Test, TestProgram {
    DemoEditors() : TestProgram(FolderContent::Demo) {}
};

TEST_F(DemoEditors, GridsShowTheLongestNameAndNumberWhole) {
    unlockScheme();
    arrange([this] {
        Node& node = tables().uzl.edit(tables().uzl.ids().back());
        node.name_uz = "ПОДСТАНЦИЯ СЕВЕРНАЯ-ВОСТОЧНАЯ 220/110 КВ"; // all 40 characters
        node.n_uzl = 123456789;
    });
    press("Узлы");
    EXPECT_THAT(ui().window("gruzl").layoutFaults(), ElementsAre());
    ui().window("gruzl").escape();
    shell().open("gridener");
    EXPECT_THAT(ui().window("gridener").layoutFaults(), ElementsAre());
    ui().window("gridener").escape();

    press("Ввод данных для уточнения баланса");
    Window flags = ui().window("grvtv");
    // The first click makes the cell current and the second opens its list; with one click
    // findChild would have nothing to find.
    flags.grid().click(0, "Uотп");
    flags.grid().click(0, "Uотп"); // opens its list
    const auto* list = flags.frame().findChild<QComboBox*>();
    ASSERT_TRUE(list);
    // geometry() is in the coordinates of the parent widget, so its right edge can be compared
    // with the parent's own rectangle.
    EXPECT_LE(list->geometry().right(), list->parentWidget()->rect().right()) << "the arrow is in sight";
    EXPECT_THAT(flags.layoutFaults(), ElementsAre());
}

} // namespace
} // namespace tiz::tizoc
