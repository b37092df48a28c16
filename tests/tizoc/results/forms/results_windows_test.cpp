/*
 * Operates the windows that show calculated results as a user would: the flow viewer, the
 * comparison of regimes and the loss archive. A test fills the tables inside arrange, presses a
 * button of the main window to open a form, then works its grid, fields and buttons and reads back
 * cells, previews, statuses, messages and opened files. The order matters for the flow viewer,
 * which shows the tables as they were when it was opened.
 */
#include "shared/months.h"
#include "support/printers.h"
#include "support/python.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/results/forms/results_windows.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/forms/test_program.h"

#include <QDir>
#include <QTest>

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

struct ResultWindows : testing::Test, TestProgram {
    Window open(const QString& button, const QString& name) {
        press(button);
        EXPECT_TRUE(ui().window(name).fitsScreen()) << name;
        return ui().window(name);
    }

    Window viewerOf(const std::vector<Node>& nodes, const std::vector<BranchEndFlow>& flows) {
        arrange([&] {
            tables().tmpuzl.replaceAll(nodes);
            tables().potoki.replaceAll(flows);
        });
        return open("Напряжения и потоки", window::flowViewer);
    }
};

TEST_F(ResultWindows, ViewerColoursWhatReachesALimit) {
    // Both voltages are exactly 20 % off nominal, 110 * 1.2 = 132 and 6.3 * 0.8 = 5.04, so a value
    // on the limit has to be coloured already.
    std::vector<Node> nodes{balancingNode(1, 110, 132), balancingNode(2, 6.3, 5.04), loadNode(3)};
    nodes[0].q_gen = 0.01;
    nodes[1].q_gen = -0.01;
    // Small enough to count as no reactive generation: black, while 0.01 and -0.01 take a colour
    // by their sign.
    nodes[2].q_gen = 1e-9;
    Window viewer =
        viewerOf(nodes, {{.n_uzl = 1, .d_u = 3}, {.n_uzl = 1, .d_u = 5}, {.n_uzl = 1, .d_u = 10}});

    const GridDriver grid = viewer.grid();
    EXPECT_EQ(grid.background(0, "Uрас,кВ"), Qt::red);
    EXPECT_EQ(grid.colour(1, "Uрас,кВ"), Qt::green);
    EXPECT_FALSE(grid.background(2, "Uрас,кВ").isValid());
    EXPECT_THAT(
        (std::vector{grid.colour(0, "Qг,Мвар"), grid.colour(1, "Qг,Мвар"), grid.colour(2, "Qг,Мвар")}),
        ElementsAre(QColor(Qt::red), QColor(Qt::green), QColor(Qt::black)));
    const GridDriver flows = viewer.grid("potoki");
    EXPECT_THAT((std::vector{flows.background(0, "d U,%"), flows.background(1, "d U,%"),
                             flows.background(2, "d U,%")}),
                ElementsAre(QColor(Qt::cyan), QColor(Qt::yellow), QColor(Qt::red)));
}

TEST_F(ResultWindows, ViewerSortsSearchesAndPrintsByAngle) {
    std::vector<Node> nodes{loadNode(2), loadNode(1), loadNode(3)};
    nodes[2].angle = -0.1;
    Window viewer = viewerOf(nodes, {{.n_uzl = 2, .nvk = 3, .namev = "К третьему"}});
    viewer.grid().clickHeading("Узел");
    viewer.grid().clickHeading("Название");
    EXPECT_THAT(viewer.grid().texts("Узел"), ElementsAre("3", "2", "1"));
    // The one flow starts at node 2, so an empty grid tells that another node is current after the
    // sorting.
    EXPECT_EQ(viewer.grid("potoki").rowCount(), 0);

    viewer.enter("Название", "зел");
    viewer.press("Поиск узла по его названию");
    // The text matches in the middle of a name. The flow to node 3 appears, so the search has
    // moved on to node 2.
    EXPECT_THAT(viewer.grid("potoki").texts("Конец"), ElementsAre("3"));

    viewer.press("Печать ");
    const ReportTable table = ui().user.previews.at(0).tables.at(0);
    // Node 3 leads with its angle of -0.1, and the flow is printed under the node it starts from,
    // node 2.
    EXPECT_THAT((QStringList{table.text(0, 2), table.text(1, 2), table.text(2, 2), table.text(3, 2)}),
                ElementsAre("Узел 3", "Узел 2", "К третьему", "Узел 1"));
}

TEST_F(ResultWindows, ViewerLeavesItsNodesAndFlowsInTmpForAnOutsideReader) {
    // Opens the file anew on each call and returns one line per record, so a check sees what is on
    // disk at that moment.
    const auto readTmp = [this] {
        return runPython(R"(
import dbfread
for row in dbfread.DBF(sys.argv[1], ignore_missing_memofile=True):
    print(*(row[name] for name in 'N_UZL NVK NAMEV NPL POTOK_P POT_P GEN_Q TOK'.split()), sep='|'))",
                         {dir.filePath("tmp.dbf")});
    };
    // Stored order, node numbers and angles each give another order: the angles count.
    std::vector<Node> nodes{balancingNode(3, 110, 115), loadNode(1, 110, 1.5, 0.5), loadNode(2)};
    nodes[0].angle = 0.02;
    nodes[0].p_gen = 2;
    nodes[1].angle = 0.05;
    nodes[1].umod = 112;
    nodes[2].angle = -0.01;
    viewerOf(nodes, {{.n_uzl = 3, .nvk = 1, .namev = "К первому", .npl = 1, .potok_p = 1.5, .tok = 7.5},
                     {.n_uzl = 1, .nvk = 3, .namev = "К третьему", .npl = 1, .potok_p = -1.5, .pot_p = 20}});
    // A node's record borrows the columns of a flow: N_UZL and NPL are 0, NVK is the node's
    // number, POTOK_P its load, POT_P its generation, GEN_Q its angle and TOK its voltage. Node 3
    // thus ends in 2.0, 0.02 and 115.0.
    const QString headings[] = {"0|2|Узел 2|0|0.0|0.0|-0.01|110.0", "0|3|Узел 3|0|0.0|2.0|0.02|115.0",
                                "0|1|Узел 1|0|1.5|0.0|0.05|112.0"};
    // A node is followed by the flows that start at it; node 2 has none.
    EXPECT_THAT(readTmp().split('\n'),
                ElementsAre(headings[0], headings[1], "3|1|К первому|1|1.5|0.0|0.0|7.5", headings[2],
                            "1|3|К третьему|1|-1.5|20.0|0.0|0.0"));

    arrange([this] { tables().potoki.clear(); });
    press("Напряжения и потоки"); // the open viewer keeps what it was opened with
    // Still three nodes and two flows, although potoki is empty by now.
    EXPECT_THAT(readTmp().split('\n'), testing::SizeIs(5));
    ui().window(window::flowViewer).escape();
    press("Напряжения и потоки");
    EXPECT_THAT(readTmp().split('\n'), ElementsAre(headings[0], headings[1], headings[2]));

    ui().window(window::flowViewer).escape();
    quit();
    ASSERT_TRUE(QFile::remove(dir.filePath("tmp.dbf"))); // a folder made before the table was left behind
    ASSERT_TRUE(restart());
    press("Напряжения и потоки");
    // The nodes come back without another arrange, so they do not depend on the deleted table.
    EXPECT_THAT(readTmp().split('\n'), ElementsAre(headings[0], headings[1], headings[2]));
}

TEST_F(ResultWindows, OneClickReachesASearchBoxOfTheInactiveViewer) {
    Window viewer = viewerOf({loadNode(1)}, {});
    press("Просмотр архива потерь");
    viewer.widget("nom1").setFocus(); // as a real click does before it is delivered
    QTest::mouseClick(&viewer.widget("nom1"), Qt::LeftButton);
    EXPECT_TRUE(viewer.hasFocus("nom1"));
}

TEST_F(ResultWindows, ComparisonKeepsItsOwnRegimesAndRemembersItsParameters) {
    arrange([this] { tables().menu_reg.replaceAll({{1, "Зима", {}, "C:/Сети/зима"}, {2, "Лето"}}); });
    Window form = open("Сравнение режимов", window::comparison);
    EXPECT_EQ(form.grid().text(0, "Схема"), QDir::toNativeSeparators("C:/Сети/зима"));
    EXPECT_TRUE(form.shows("..............................."));
    form.press("Первый режим  >>");
    // One regime has been picked so far, and the form treats the pair as equal: a status and no
    // file.
    form.press("СРАВНИТЬ РЕЖИМЫ");
    EXPECT_EQ(ui().user.statuses.last(), "Нет смысла сравнивать одинаковые режимы");
    EXPECT_TRUE(ui().user.openedFiles.isEmpty());

    form.grid().select(1);
    form.press("Второй режим  >>");
    // Equal numbers taken from the shared browsing state would bring the refusal above; the file
    // opened next shows that the form relies on its own pair.
    context().browsing.nom1 = context().browsing.nom2 = 7;
    form.press("СРАВНИТЬ РЕЖИМЫ");
    EXPECT_EQ(ui().user.openedFiles.size(), 1);
    // When the file cannot be opened for the user, a message has to say where it was written.
    ui().user.opensFiles = false;
    form.press("СРАВНИТЬ РЕЖИМЫ");
    EXPECT_THAT(ui().user.messages,
                testing::Contains(
                    HasText("Файл " + QDir::toNativeSeparators(ui().user.openedFiles.last()) + " записан")));
    ui().user.opensFiles = true;

    form.press("Ток в линии");
    // Entered with a comma, shown again with a point and two decimals.
    form.enter("Активные потери ±", "2,5");
    form.escape();
    press("Сравнение режимов");
    EXPECT_FALSE(form.isChecked("Ток в линии"));
    EXPECT_EQ(form.text("Активные потери ±"), "2.50");
}

TEST_F(ResultWindows, ArchiveViewerKeepsItsOwnMethodAndFollowsTheArchive) {
    const int year = context().period.pnom_god;
    context().calculation.pnom_ras = LossMethod::CalculatedDays;
    Window viewer = open("Просмотр архива потерь", window::archive);
    arrange([&] {
        // The rows are added while the viewer is open. Sums of 10, 20 and 30 let a printed total
        // tell which method it belongs to.
        for (int method : {1, 2, 3})
            tables().arx_pot.append(
                {{.nomer = "   19", .pot_sum = 10.0 * method}, method, monthTag(12, year)});
    });
    viewer.press("Полная форма");
    viewer.choose("Название расчетного метода", "наибольших потерь");
    viewer.press("Сокращенная форма");
    viewer.press("Удалить из архива");

    // 20.000 belongs to method 2, although the calculation is set to CalculatedDays; after the
    // choice, 10.000 and the deleted row 1 belong to method 1.
    EXPECT_THAT(ui().user.previews.at(0).plainText(), HasText("20.000"));
    EXPECT_EQ(ui().user.previews.at(1).layout, "potsmall");
    EXPECT_THAT(ui().user.previews.at(1).plainText(), HasText("10.000"));
    EXPECT_THAT(tables().arx_pot.ids(), ElementsAre(2, 3));
    EXPECT_EQ(context().calculation.pnom_ras, LossMethod::CalculatedDays);
}

TEST_F(ResultWindows, EveryButtonCopesWithoutResults) {
    setNetwork({});
    Window viewer = open("Напряжения и потоки", window::flowViewer);
    viewer.press("Печать ");
    // Set up before the press: the dialog is modal, so the press does not return until this
    // handler has dealt with it.
    ui().inModal(window::savedRegimes, [](Window& dialog) {
        EXPECT_TRUE(dialog.fitsScreen());
        dialog.press("Записать режим как базовый");
    });
    viewer.press("Запись режима");

    Window comparison = open("Сравнение режимов", window::comparison);
    comparison.press("Второй режим  >>");
    comparison.press("СРАВНИТЬ РЕЖИМЫ");
    comparison.escape();

    Window archive = open("Просмотр архива потерь", window::archive);
    for (const char* button : {"Полная форма", "Сокращенная форма", "Вывод в Excel"})
        archive.press(button);
    press("Вывод в Excel");
    press("Обобщенные параметры сетей");

    const ScriptedUser& user = ui().user;
    EXPECT_THAT(user.messages, ElementsAre("Этот режим не может быть записан"));
    // As many as the archive form's buttons pressed in the loop.
    EXPECT_EQ(user.statuses.count("НЕВЕРНЫЙ ПЕРИОД"), 3);
    EXPECT_EQ(user.openedFiles.size(), 2);
    EXPECT_EQ(user.previews.size(), 2);
    EXPECT_TRUE(tables().save_err.isEmpty());
}

} // namespace

} // namespace tiz::tizoc
