/*
 * Exports tables to workbooks, edits the files as a user or another program might, imports them
 * and checks the tables. The pairs are xexpu and ximpu for nodes, xexpv and ximpv for branches,
 * xexpe and ximpe for energies, xexpti and ximpti for telemetry. Row 1 of a sheet holds the
 * headings, so after an export in table order record n stands in row n + 1. The refusal tests
 * commit the folder before the first snapshot and again after the import, because pending changes
 * would otherwise not show in the files. They expect an import to take over the whole sheet or
 * nothing.
 */
#include "platform/base/files.h"
#include "platform/workbook/xlsx_reader.h"
#include "support/edit_workbook.h"
#include "tizoc/core/exchange/workbooks.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

#include <QDir>

#include "gmock/gmock.h"

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

struct Workbooks : testing::Test, TestFolder {
    Workbooks() : TestFolder(FolderContent::Demo) {}

    // Runs Python statements on a workbook in the test folder; s is the sheet. The changes add up
    // in the file until the next export replaces it.
    void edit(const QString& file, const QString& statements) {
        runOnWorkbook(dir.filePath(file), statements);
    }
};

TEST_F(Workbooks, AnUneditedWorkbookChangesNothingInWhateverOrderItWasWritten) {
    // Values that a careless round trip would alter: a name that looks like a formula, an angle
    // with many decimals, a voltage with a leading space.
    tables.uzl.edit(1).name_uz = "=1+1";
    tables.uzl.edit(2).angle = -0.0123456789;
    tables.vtv.edit(2).otkl = 0;
    tables.vtv.edit(3).unom = " 35";
    // A second branch between the same ends as the first, told apart by its resistance of 77.
    Branch copy = tables.vtv[1];
    copy.r_vet = 77;
    tables.vtv.append(copy);
    Branch added; // as the branch editor adds it, before its ends are given
    added.unom = "110";
    tables.vtv.append(added);
    const RowId unnumbered = tables.uzl.appendBlank();
    RowIds nodeOrder = tables.uzl.ids();
    // Nodes are exported in reverse order, so the import can restore the table only by going by
    // the node number and not by the position of the row. The node without a number comes first.
    std::ranges::reverse(nodeOrder);
    ASSERT_EQ(nodeOrder.front(), unnumbered);

    xexpu(context, nodeOrder);
    xexpe(context, nodeOrder);
    xexpv(context, tables.vtv.ids());
    const Network before{tables.uzl.rows(), tables.vtv.rows()};
    // Changes both values after the export. Without this the test would also pass if the imports
    // did nothing.
    tables.uzl.edit(1).p_load = tables.uzl.edit(1).wp_load = 5;
    ximpu(context);
    ximpe(context);
    ximpv(context);
    EXPECT_THAT(user.messages, testing::IsEmpty());
    EXPECT_TRUE(tables.uzl.rows() == before.nodes);
    EXPECT_TRUE(tables.vtv.rows() == before.branches);
}

TEST_F(Workbooks, EditedCellsAreDecoded) {
    const Network before = currentNetwork(tables);
    xexpv(context, tables.vtv.ids());
    // Row 2 is branch 1. District 1000 is ignored, the number 150 becomes text, a decimal comma is
    // accepted and an emptied cell reads as 0. A new number in A3 gives a branch 500 that takes
    // its other values from row 3.
    edit("Ветви.xlsx", "s['F2'] = 'x'; s['G2'] = 1000; s['H2'] = 150; s['J2'] = '12,5'; s['K2'] = None\n"
                       "s['A3'] = 500");
    ximpv(context);
    const Branch& edited = tables.vtv[1];
    EXPECT_EQ(edited.otkl, 0);
    EXPECT_EQ(edited.n_r, before.branches[0].n_r);
    EXPECT_EQ(edited.unom, "150");
    EXPECT_EQ(edited.r_vet, 12.5);
    EXPECT_EQ(edited.x_vet, 0);
    EXPECT_EQ(tables.vtv[tables.vtv.find({500})].nvk, before.branches[1].nvk);

    xexpe(context, tables.uzl.ids());
    // Here a number becomes the meter's text, and the word in I2 sets the flag. Node 9999 does not
    // exist, so row 3 adds no node, and the emptied E5 clears the energy of node record 4.
    edit("ener.xlsx", "s['B2'] = 4711; s['E2'] = 540; s['I2'] = 'no'; s['A3'] = 9999; s['E5'] = None");
    ximpe(context);
    EXPECT_EQ(tables.uzl[1].dn_coun, "4711");
    EXPECT_EQ(tables.uzl[1].wp_load, 540);
    EXPECT_TRUE(tables.uzl[1].pr_q);
    EXPECT_EQ(tables.uzl[4].wp_load, 0);
    EXPECT_EQ(tables.uzl.count(), std::ssize(before.nodes));
}

TEST_F(Workbooks, TelemetryIsReplacedRowByRow) {
    tables.nabor_ti.replaceAll({{"01/01/25", "00:00", 100, 115}});
    xexpti(context);
    EXPECT_EQ(readSheet(dir.filePath("nabor_ti.xlsx")).row(1)["AR"].text(), "Переток Q20, мвар");
    // Row 3 is skipped but still counts as a record, so row 4 becomes record 3. C9 gets a number
    // format and no value, which must not add rows. Column AR is headed Q20 and lands in q[19], as
    // the array counts from 0.
    edit(
        "nabor_ti.xlsx",
        "s['B4'] = datetime.time(9, 30); s['C4'] = 80; s['G4'] = -7; s['AR4'] = 3; s['C9'].number_format = '0.0'");
    ximpti(context);
    ASSERT_EQ(tables.nabor_ti.count(), 3);
    const TelemetrySet& last = tables.nabor_ti[3];
    EXPECT_EQ(last.time, "09:30");
    EXPECT_THAT((std::array{last.p_fakt, last.p[1], last.q[19]}), ElementsAre(80, -7, 3));

    // Continues with the file edited above: deleting two rows moves the former row 4 up to row 2,
    // and then its total is removed.
    edit("nabor_ti.xlsx", "s.delete_rows(2, 2); s['C2'] = None");
    ximpti(context);
    ASSERT_EQ(tables.nabor_ti.count(), 1) << "flows without a total are telemetry too";
    EXPECT_EQ(tables.nabor_ti[1].p[1], -7);
}

TEST_F(Workbooks, AWrongWorkbookIsReportedAndChangesNothing) {
    xexpv(context, tables.vtv.ids());
    const QByteArray branches = readFile(dir.filePath("Ветви.xlsx"));
    // Two files get a readable workbook of the wrong kind, the third one that breaks off after 500
    // bytes. Each of the three imports must report its own.
    replaceFiles({{dir.filePath("Узлы.xlsx"), branches},
                  {dir.filePath("nabor_ti.xlsx"), branches},
                  {dir.filePath("ener.xlsx"), branches.left(500)}});
    folder.commit();
    const auto before = filesOf(dir.path());
    ximpu(context);
    ximpti(context);
    ximpe(context);
    folder.commit();
    EXPECT_EQ(user.messages.size(), 3);
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

// A typo that ended the reading would drop every row below it without a word, and a key given twice would
// put the later row over the earlier.
TEST_F(Workbooks, ACutShortOrRepeatedSheetChangesNothing) {
    const auto nodes = [&] { xexpu(context, tables.uzl.ids()); };
    const struct {
        // The order of the members matters, as the loop below binds them by position.
        std::function<void()> exportIt;
        const char* file;
        const char* edit;
        std::function<void()> importIt;
        QString message;
    } cases[]{
        {nodes, "Узлы.xlsx", "s['A3'] = 'abc'", [&] { ximpu(context); },
         "В строке 3, столбце 1 вместо числа задан текст \"abc\"."},
        {nodes, "Узлы.xlsx", "s['A3'] = None", [&] { ximpu(context); },
         "В строке 3, столбце 1 не задан номер."},
        {nodes, "Узлы.xlsx", "s['A3'] = s['A2'].value", [&] { ximpu(context); },
         QString("В строках 2 и 3 задан один и тот же номер: %1.").arg(tables.uzl[1].n_uzl)},
        {[&] { xexpv(context, tables.vtv.ids()); }, "Ветви.xlsx", "s['A4'] = 2", [&] { ximpv(context); },
         "В строках 3 и 4 задан один и тот же номер: 2."},
        {[&] { xexpe(context, tables.uzl.ids()); }, "ener.xlsx", "s['A2'] = 0", [&] { ximpe(context); },
         "В строке 2, столбце 1 вместо номера задано \"0\"."},
    };
    // The member edit is bound as statements; under its own name it would hide the fixture's
    // edit(), which the body calls.
    for (const auto& [exportIt, file, statements, importIt, message] : cases) {
        SCOPED_TRACE(statements);
        user.messages.clear();
        // Exports afresh for each case, so that the damage of the previous one is gone.
        exportIt();
        edit(file, statements);
        folder.commit();
        const auto before = filesOf(dir.path());
        importIt();
        folder.commit();
        EXPECT_TRUE(filesOf(dir.path()) == before);
        EXPECT_THAT(user.messages, ElementsAre(message + "\nДанные не изменены."));
    }
}

// A branch without its start would be dropped at the next start.
TEST_F(Workbooks, ABranchWithoutAnEndChangesNothing) {
    xexpv(context, tables.vtv.ids());
    // The 99 in row 2 is a valid change. It must not be taken over either, because row 3 is
    // refused.
    edit("Ветви.xlsx", "s['K2'] = 99; s['B3'] = None");
    folder.commit();
    const auto before = filesOf(dir.path());
    ximpv(context);
    folder.commit();
    EXPECT_TRUE(filesOf(dir.path()) == before);
    EXPECT_THAT(user.messages, ElementsAre("В строке 3, столбце 2 не задан номер.\nДанные не изменены."));
}

TEST_F(Workbooks, ATextWhereANumberIsDueChangesNothing) {
    tables.nabor_ti.replaceAll({{"01/01/25", "00:00", 100, 115}});
    xexpu(context, tables.uzl.ids());
    xexpv(context, tables.vtv.ids());
    xexpe(context, tables.uzl.ids());
    xexpti(context);
    // firstWhere() gives the record, and the heading row adds one.
    const int transformerRow = 1 + static_cast<int>(tables.vtv.firstWhere(&Branch::isTransformer));
    edit("Узлы.xlsx", "s['G3'] = 'много'");
    edit("Ветви.xlsx", QString("s['I%1'] = 'ВН'").arg(transformerRow));
    // A decimal comma alone would be read, as EditedCellsAreDecoded shows; the space between the
    // digits makes this a text.
    edit("ener.xlsx", "s['E2'] = '1 234,5'");
    edit("nabor_ti.xlsx", "s['E2'] = '-'");
    folder.commit();
    const auto before = filesOf(dir.path());

    // The messages are compared in the order of these four calls.
    ximpu(context);
    ximpv(context);
    ximpe(context);
    ximpti(context);
    folder.commit();
    EXPECT_THAT(
        user.messages,
        ElementsAre("В строке 3, столбце 7 вместо числа задан текст \"много\".\nДанные не изменены.",
                    QString("В строке %1, столбце 9 вместо числа задан текст \"ВН\".\nДанные не изменены.")
                        .arg(transformerRow),
                    "В строке 2, столбце 5 вместо числа задан текст \"1 234,5\".\nДанные не изменены.",
                    "В строке 2, столбце 5 вместо числа задан текст \"-\".\nДанные не изменены."));
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

// Such a workbook would make up nodes: 1.5 would give node 2, and the data of row 3 would land elsewhere.
TEST_F(Workbooks, ACellOutOfPlaceOrAnImpossibleNumberChangesNothing) {
    const QString nodes = dir.filePath("Узлы.xlsx");
    const QString damaged = QString("Файл %1 поврежден: ").arg(QDir::toNativeSeparators(nodes));
    const QString wrongKey =
        "В строке 3, столбце %1 вместо номера задано \"%2\": нужно целое число не меньше 1.";
    // A case fills either xml or cells. The first three damage the file itself and are reported as
    // such, the others give a readable sheet with an impossible node number.
    const struct {
        QString xml;                                      ///< statements over the sheet's XML
        std::vector<std::pair<QString, CellValue>> cells; ///< or cells changed as a user would
        QString message;
    } cases[]{
        {R"(x = x.replace('r="A3"', 'r="A0"'))",
         {},
         damaged + "в строке 3, столбце 1 неверный адрес ячейки \"A0\""},
        {R"(x = x.replace('r="G3"', 'r="G2"'))",
         {},
         damaged + "в строке 3, столбце 7 адрес ячейки \"G2\" указывает на строку 2"},
        {R"(x = re.sub('(<c r="A3".*?</c>)', lambda cell: cell.group(1) * 2, x))",
         {},
         damaged + "в строке 3, столбце 1 записаны две ячейки: \"A3\""},
        {{}, {{"A3", 1.5}}, wrongKey.arg(1).arg("1.5")},
        {{}, {{"A3", -5}}, wrongKey.arg(1).arg("-5")},
        {{}, {{"A3", 2147483648.0}}, wrongKey.arg(1).arg("2147483648")},
    };
    for (const auto& [xml, cells, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        user.messages.clear();
        xexpu(context, tables.uzl.ids());
        if (xml.isEmpty())
            editWorkbook(nodes, cells);
        else
            rewriteSheetXml(nodes, xml);
        folder.commit();
        const auto before = filesOf(dir.path());

        ximpu(context);
        folder.commit();
        EXPECT_TRUE(filesOf(dir.path()) == before);
        EXPECT_THAT(user.messages, ElementsAre(message + "\nДанные не изменены."));
    }
}

TEST_F(Workbooks, BranchEndsAndEnergyKeysAreCheckedToo) {
    xexpv(context, tables.vtv.ids());
    // K2 and E2 are valid changes next to a wrong one, and neither may get through. The lower
    // limit differs: the end of a branch may be 0, whereas the key of a node starts at 1.
    editWorkbook(dir.filePath("Ветви.xlsx"), {{"K2", 99}, {"C3", -1}});
    xexpe(context, tables.uzl.ids());
    editWorkbook(dir.filePath("ener.xlsx"), {{"E2", 540}, {"A3", 2.5}});
    folder.commit();
    const auto before = filesOf(dir.path());

    ximpv(context);
    ximpe(context);
    folder.commit();
    EXPECT_TRUE(filesOf(dir.path()) == before);
    EXPECT_THAT(
        user.messages,
        ElementsAre(
            "В строке 3, столбце 3 вместо номера задано \"-1\": нужно целое число не меньше 0.\nДанные не изменены.",
            "В строке 3, столбце 1 вместо номера задано \"2.5\": нужно целое число не меньше 1.\nДанные не изменены."));
}

// Some programs give the address of a row or cell only where it does not follow the one before.
TEST_F(Workbooks, AWorkbookWithoutFollowingAddressesIsImported) {
    xexpu(context, tables.uzl.ids());
    const QString nodes = dir.filePath("Узлы.xlsx");
    // Column Q lies far to the right, so a reader that miscounts cells without an address would
    // put the 12 into another field.
    editWorkbook(nodes, {{"B3", "Новый"}, {"Q3", 12}});
    const int given = addressCount(nodes);
    dropFollowingAddresses(nodes);
    // Makes sure the addresses are really gone; otherwise the import below would prove nothing.
    ASSERT_LT(addressCount(nodes), given / 10);

    ximpu(context);
    EXPECT_THAT(user.messages, testing::IsEmpty());
    EXPECT_EQ(tables.uzl[2].name_uz, "Новый");
    EXPECT_EQ(tables.uzl[2].poz_v, 12);
}

TEST_F(Workbooks, ANegativeLengthOrRatingChangesNothingWhereANegativeRAndXAreRead) {
    xexpv(context, tables.vtv.ids());
    const int lineRow = 1 + static_cast<int>(tables.vtv.firstWhere(&Branch::isLine));
    const int transformerRow = 1 + static_cast<int>(tables.vtv.firstWhere(&Branch::isTransformer));
    const struct {
        QString cells;
        QString message;
    } refused[]{
        {QString("s['N%1'] = -10").arg(lineRow),
         QString("В строке %1, столбце 14 задано отрицательное значение: длина = -10").arg(lineRow)},
        {QString("s['O%1'] = -1").arg(transformerRow),
         QString("В строке %1, столбце 15 задано отрицательное значение: мощность = -1").arg(transformerRow)},
    };
    for (const auto& [cells, message] : refused) {
        SCOPED_TRACE(message.toStdString());
        user.messages.clear();
        // The fresh export removes the negative value of the previous case, so each message has a
        // single cause.
        xexpv(context, tables.vtv.ids());
        // The negative R and X of the line go in with each refused value, and the message must
        // complain about the length or the rating alone.
        edit("Ветви.xlsx", QString("s['J%1'] = -0.5; s['K%1'] = -4; ").arg(lineRow) + cells);
        folder.commit();
        const auto before = filesOf(dir.path());
        ximpv(context);
        folder.commit();
        EXPECT_TRUE(filesOf(dir.path()) == before);
        EXPECT_THAT(user.messages, ElementsAre(message + ".\nДанные не изменены."));
    }

    // There is no new export here: the file still holds the line's -0.5 and -4 from the last case,
    // and replacing the rating of -1 is enough for the import to accept it.
    edit("Ветви.xlsx", QString("s['O%1'] = 16000").arg(transformerRow));
    ximpv(context);
    const Branch& line = tables.vtv[lineRow - 1];
    EXPECT_EQ(std::pair(line.r_vet, line.x_vet), std::pair(-0.5, -4.0));
}

TEST_F(Workbooks, AnEmptyTableSaysSo) {
    tables.uzl.clear();
    // The notice replaces the headings in row 1, and its leading space is part of the text.
    xexpu(context, {});
    EXPECT_EQ(readSheet(dir.filePath("Узлы.xlsx")).row(1)["A"].text(), " Нет информации для вывода");
}

} // namespace
} // namespace tiz::tizoc
