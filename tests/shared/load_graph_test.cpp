/*
 * Checks the shape factors of a load graph and the round trip of the graph table through
 * tip_gr.xlsx. The workbook tests export with xexpgr, change cells from Python as a user might,
 * and import with ximpgr. An import either replaces the whole table or leaves it as it was, which
 * the tests prove by comparing its revision.
 */
#include "platform/base/files.h"
#include "shared/load_graph_workbook.h"
#include "support/edit_workbook.h"
#include "support/printers.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"

namespace tiz {
namespace {

/// A graph at `low` for the first hours and at `high` for the rest.
LoadGraph twoLevels(int number, int lowHours, double low, double high) {
    LoadGraph graph{.n_gr = number};
    graph.stup.fill(high);
    std::fill_n(graph.stup.begin(), lowHours, low);
    return graph;
}

TEST(LoadGraph, ShapeFactors) {
    using testing::DoubleEq, testing::FieldsAre, testing::Optional;
    // Twelve hours at 0 and twelve at 2 have mean 1 and mean square 2: 1 / 2 = 0.5, 2 / 4 = 0.5
    // and 2 / 1 = 2.
    EXPECT_THAT(shapeFactors(twoLevels(1, 12, 0, 2)), Optional(FieldsAre(0.5, 0.5, 2)));
    EXPECT_THAT(shapeFactors(twoLevels(1, 23, 1, 25)),
                Optional(FieldsAre(DoubleEq(0.08), DoubleEq(0.0432), 6.75)));
    EXPECT_FALSE(shapeFactors({}));
}

class LoadGraphWorkbook : public testing::Test {
protected:
    LoadGraphWorkbook() {
        // In the sheet these graphs take rows 2 to 4, below the headings. The middle one is left
        // at its defaults, with number 0, to show that such a row is neither skipped nor taken for
        // the end.
        tip_gr.appendAll({twoLevels(1, 12, 0, 2), {}, twoLevels(3, 23, 1, 25)});
        tip_gr.edit(1).stmax = 2.5;
    }

    QString editOutside(const QString& script) const {
        return runOnWorkbook(folder.filePath("tip_gr.xlsx"), script);
    }

    TempFolder folder;
    ScriptedUser user;
    Table<LoadGraph> tip_gr;
};

TEST_F(LoadGraphWorkbook, EditsComeBackWithSumsAndDivisors) {
    xexpgr(user, folder.path(), tip_gr);
    EXPECT_EQ(
        editOutside("print(s.title, s['A1'].value, s['Y1'].value + 1, s['Y4'].value, s['Y4'].number_format)\n"
                    "s['B2'] = 6\ns['A4'] = 4"),
        "Типовые графики Номер 25 25 0.00");
    // Added after the export, graph 9 is not in the file and disappears with the import.
    tip_gr.append({.n_gr = 9});

    ASSERT_TRUE(ximpgr(user, folder.path(), tip_gr));
    using testing::_, testing::FieldsAre;
    // Setting the first hour to 6 makes the first sum 6 + 12 * 2 = 30, and its divisor 2.5 is
    // kept. The last graph has its new number 4 and the sum 23 + 25 = 48.
    EXPECT_THAT(tip_gr.rows(), testing::ElementsAre(FieldsAre(1, _, 30, 2.5, _), FieldsAre(0, _, 0, 1, _),
                                                    FieldsAre(4, _, 48, 1, _)));
}

TEST_F(LoadGraphWorkbook, AnImportThatFindsNoGraphsChangesNothing) {
    // Each call clears the earlier messages first, so the returned text belongs to this import
    // alone.
    const auto refusal = [&] {
        const quint64 revision = tip_gr.revision();
        user.messages.clear();
        EXPECT_FALSE(ximpgr(user, folder.path(), tip_gr));
        EXPECT_EQ(tip_gr.revision(), revision);
        return user.messages.join('\n');
    };
    EXPECT_EQ(refusal(), "Необходимо сначала создать файл tip_gr.xlsx");

    replaceFile(folder.filePath("tip_gr.xlsx"), "not a workbook");
    EXPECT_THAT(refusal(), HasText("tip_gr.xlsx поврежден"));

    // Exporting an empty table leaves a single row with a notice, which the import must not read
    // as a graph.
    xexpgr(user, folder.path(), Table<LoadGraph>());
    EXPECT_EQ(editOutside("print(s['A1'].value, s.max_row)"), "Нет информации для вывода 1");
    EXPECT_THAT(refusal(), HasText("нет графиков"));

    // -1 and 1000 lie just outside the range at either end, and 1e10 must be shown in full, not
    // with an exponent.
    for (const auto& [written, shown] :
         {std::pair{"1.5", "1.5"}, {"-1", "-1"}, {"1000", "1000"}, {"1e10", "10000000000"}}) {
        xexpgr(user, folder.path(), tip_gr);
        editOutside(QString("s['A4'] = %1").arg(written));
        EXPECT_EQ(
            refusal(),
            QString("В строке 4, столбце 1 вместо номера задано \"%1\": нужно целое число от 0 до 999.\n"
                    "Данные не изменены.")
                .arg(shown));
    }

    xexpgr(user, folder.path(), tip_gr);
    // The workbook is sound this time; the user declines the import, so nothing needs explaining.
    user.answers = {Answer::Cancel};
    EXPECT_EQ(refusal(), "");
}

// The import replaces the whole catalogue, so a typo that ended it early would delete the graphs below.
TEST_F(LoadGraphWorkbook, AFaultyCellKeepsEveryGraph) {
    const struct {
        const char* edit;
        QString message;
    } cases[]{
        {"s['A3'] = 'abc'", "В строке 3, столбце 1 вместо числа задан текст \"abc\"."},
        {"s['A3'] = None", "В строке 3, столбце 1 не задан номер."},
        {"s['A4'] = 'abc'", "В строке 4, столбце 1 вместо числа задан текст \"abc\"."}, // the last graph
        {"s['C4'] = -5", "В строке 4, столбце 3 задано отрицательное значение: ступень 2 = -5."},
        {"s['D2'] = None", "В строке 2, столбце 4 не задано число."},
    };
    for (const auto& [edit, message] : cases) {
        SCOPED_TRACE(edit);
        user.messages.clear();
        // A new export undoes the previous case's edit, leaving one fault per workbook.
        xexpgr(user, folder.path(), tip_gr);
        editOutside(edit);
        const quint64 revision = tip_gr.revision();
        EXPECT_FALSE(ximpgr(user, folder.path(), tip_gr));
        EXPECT_THAT(user.messages, testing::ElementsAre(message + "\nДанные не изменены."));
        EXPECT_EQ(tip_gr.revision(), revision);
    }
}

TEST_F(LoadGraphWorkbook, GraphNumbersMayRepeat) {
    xexpgr(user, folder.path(), tip_gr);
    editOutside("s['A4'] = 1");
    ASSERT_TRUE(ximpgr(user, folder.path(), tip_gr));
    EXPECT_EQ(tip_gr.count(), 3);
    // The number 1 now belongs to two graphs, so the last one is looked up by its record id.
    EXPECT_EQ(tip_gr[tip_gr.ids().back()].n_gr, 1);
}

} // namespace
} // namespace tiz
