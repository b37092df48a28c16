/*
 * Drives the program through its menus, buttons and grids, with queued answers in place of a user,
 * and checks the tables and windows that result. One journey types a small network, passes it
 * through a workbook and a saved scheme and reloads it after a restart; the other reads cards,
 * writes them out and reads them back. Each step works on the state that the step before left in
 * the tables and folders, so their order matters.
 */
#include "platform/base/code_page.h"
#include "platform/base/files.h"
#include "support/edit_workbook.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/support/forms/test_program.h"

#include "gmock/gmock.h"
#include <QDir>

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

struct DataJourney : testing::Test, TestProgram {
    // Gives each parameter a different value, so a swapped column would show in the branch figures
    // derived from the wire. One number has a decimal comma and the others a point: both must be
    // accepted.
    void addWire() {
        ui().menu("Справочники", "Линии");
        Window wires = ui().window(window::wires);
        wires.press("Добавить");
        GridDriver grid = wires.grid();
        for (const auto& [column, text] :
             {std::pair{"Провод", "Опытный"}, {"R, Ом/км", "0.3"}, {"X, Ом/км", "0,4"}, {"В,мкСим", "2.7"}})
            grid.enter(grid.currentRow(), column, text);
        wires.escape();
    }

    /// Reads a card file and answers the question about its code page.
    void readCards(const QString& path, Answer fromDos) {
        ui().user.answers = {Answer::Yes, fromDos};
        ui().user.choices = {path};
        ui().menu("Работа с БД", "Чтение информации из формата ЦДУ");
    }

    TempFolder files;
};

TEST_F(DataJourney, ANetworkIsEnteredExchangedSavedAndLoaded) {
    unlockScheme();
    addWire();
    press("Ветви");
    Window branches = ui().window(window::branches);
    branches.grid().enter(0, "Uном", "110");
    branches.grid().enter(0, "L,км; N", "10");
    branches.choose("Марка", "Опытный");
    const auto shown = [&](const char* column) { return branches.grid().text(0, column).toDouble(); };
    // Ten kilometres of the wire: 0.3 × 10 = 3, 0.4 × 10 = 4 and 2.7 × 10 = 27, the last with its
    // sign turned.
    EXPECT_THAT((std::array{shown("R,Ом"), shown("X, Ом"), shown("B,мкС")}), ElementsAre(3, 4, -27));
    branches.escape();

    press("Узлы");
    Window nodes = ui().window(window::nodes);
    nodes.press("Вывести информацию в файл Узлы.xlsx");
    // Row 1 of the sheet holds headings, so row 3 is grid row 1, the second node. Row 4 had no
    // node and adds a third one on import.
    runOnWorkbook(dir.filePath("Узлы.xlsx"), "s['G3'] = 12.5; s['A4'] = 3; s['B4'] = 'Третий'; s['E4'] = 35");
    nodes.press("Считать информацию из файла Узлы.xlsx");
    EXPECT_THAT(nodes.grid().texts("Название"), ElementsAre("Первый", "Второй", "Третий"));
    EXPECT_EQ(nodes.grid().text(1, "Pнагр"), "12.500");
    nodes.escape();
    const Network entered{tables().uzl.rows(), tables().vtv.rows()};

    ui().user.choices = {files.filePath("a.U"), files.filePath("a.U")};
    press("Сохранить данные");
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files).size(), 9);
    // The emptied base still counts two nodes, so the 3 expected after the restart has to come
    // from the loaded scheme.
    ui().menu("Работа с БД", "Создать пустую базу данных");
    EXPECT_EQ(ui().window(window::settings).text("Всего узлов"), "2");
    press("Загрузить новые данные");

    ASSERT_TRUE(restart());
    const Window settings = ui().window(window::settings);
    EXPECT_EQ(settings.text("Всего узлов"), "3");
    EXPECT_EQ(settings.text("Всего ветвей"), "1");
    EXPECT_EQ(settings.text("sxema"), QDir::toNativeSeparators(files.filePath("a.U")));
    EXPECT_TRUE(tables().uzl.rows() == entered.nodes);
    EXPECT_TRUE(tables().vtv.rows() == entered.branches);
}

TEST_F(DataJourney, DispatchCardsAreReadWrittenAndReadBack) {
    replaceFile(files.filePath("dos.txt"),
                encodeText(u"0102                           1\r\n"
                           "0201 1         1     110       0       0      20      10     115\r\n"
                           "0201 1         2     110      20      10\r\n"
                           "0202           2   112.5    -1.5\r\n"
                           "0301           1       2       3       4     250\r\n"
                           "0301           2       0       1      10\r\n"
                           "0301           2       0       2      -4\r\n"
                           "0290           1ГРЭС\r\n"
                           "0290           2Шахта\r\n",
                           CodePage::Dos866));
    readCards(files.filePath("dos.txt"), Answer::Yes);
    EXPECT_EQ(tables().uzl[1].tip_uz, NodeType::Balancing);
    EXPECT_EQ(tables().vtv[1].b_vet, -250);
    // The two cards from node 2 to node 0 add up in its shunt: 1 + 2 = 3 and 10 − 4 = 6.
    EXPECT_EQ(tables().uzl[2].g_sh, 3);
    EXPECT_EQ(tables().uzl[2].b_sh, 6);
    EXPECT_EQ(tables().uzl[2].name_uz, "Шахта");
    EXPECT_EQ(ui().window(window::settings).text("sxema"), "Формат ЦДУ");
    // Taken before the branches get their names below. Of the nodes, only the type of the first is
    // expected to differ after the way out and back.
    Network expected{tables().uzl.rows(), tables().vtv.rows()};
    expected.nodes[0].tip_uz = NodeType::Load;

    ui().menu("Работа с БД", "Формирование названий ветвей по названиям граничных узлов");
    EXPECT_EQ(tables().vtv[1].name_vet, "ГРЭС-Шахта");
    ui().user.choices = {files.filePath("out.txt")};
    ui().menu("Работа с БД", "Вывод информации в формат ЦДУ");
    readCards(files.filePath("out.txt"), Answer::Cancel);
    EXPECT_TRUE(tables().uzl.rows() == expected.nodes);
    EXPECT_TRUE(tables().vtv.rows() == expected.branches);

    // A file without nodes must bring this one message and leave the network as the last good read
    // made it.
    readCards(dir.filePath("kat_tr.dbf"), Answer::Cancel);
    EXPECT_THAT(ui().user.messages, ElementsAre("Нет узлов!"));
    EXPECT_TRUE(tables().uzl.rows() == expected.nodes);
}

} // namespace
} // namespace tiz::tizoc
