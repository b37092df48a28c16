/*
 * Checks the way from an .xlsx file on disk through readSheet to cells, rows and typed records.
 * The files come from openpyxl, from the program's own writer, or from a Python script that
 * assembles the XML by hand when the content has to be unusual or broken. The fixture shares one
 * path, so a test fills it before calling readSheet, and a later write replaces the earlier
 * workbook. Refusals are caught as faults and compared by kind or message; the last test needs no
 * file.
 */
#include "platform/base/files.h"
#include "platform/workbook/exchange.h"
#include "platform/workbook/xlsx_reader.h"
#include "platform/workbook/xlsx_writer.h"
#include "support/faults.h"
#include "support/printers.h"
#include "support/python.h"
#include "support/temp_folder.h"

#include <QDir>

namespace tiz {
namespace {

class WorkbookReading : public testing::Test {
protected:
    /// Makes a workbook whose sheet data is the value of a Python expression.
    void makeByHand(const QString& sheetData) const {
        // The package takes liberties that the reader must follow: the sheet's target is absolute
        // and the strings' target relative, the workbook's tags carry a prefix, and the sheet is
        // found by relationship 7, not by sheetId 3. The sheet data is evaluated in Python, so an
        // expression such as '<row/>' * 5000000 stays short on the command line.
        runPython(R"(
import sys, zipfile
link = lambda *links: '<Relationships>%s</Relationships>' % ''.join(
    '<Relationship Id="%s" Type="a/%s" Target="%s"/>' % each for each in links)
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('_rels/.rels', link(('1', 'officeDocument', 'xl/book.xml')))
    z.writestr('xl/_rels/book.xml.rels', link(('7', 'worksheet', '/xl/s.xml'), ('8', 'sharedStrings', 't.xml')))
    z.writestr('xl/book.xml', '<x:workbook><x:sheets><x:sheet sheetId="3" r:id="7"/></x:sheets></x:workbook>')
    z.writestr('xl/t.xml', '<sst><si><r><t>АС</t></r><r><t>-70</t></r><rPh><t>x</t></rPh></si></sst>')
    z.writestr('xl/s.xml', '<worksheet><sheetData>' + eval(sys.argv[2]) + '</sheetData></worksheet>')
)",
                  {path, sheetData});
    }

    TempFolder folder;
    // Initialized from folder, which therefore has to be declared first.
    QString path = folder.filePath("Узлы.xlsx");
};

TEST_F(WorkbookReading, ReadsWhatOpenpyxlWrote) {
    // The quoted "days" in the format of AB5 contains date letters, yet the cell must stay the
    // number 2.5. A9 has a format but no value, so it must not push lastRow beyond 5. The formula
    // has no cached result and reads as its own text.
    runPython(R"(
import sys, datetime, openpyxl
book = openpyxl.Workbook()
s = book.active
s.append([' Узел ', 110, 0.1, True, datetime.date(2024, 2, 29), datetime.time(9, 30), '=B1*2'])
s['AB5'] = 2.5
s['AB5'].number_format = '0.00" days"'
s['A9'].number_format = '0.00'
book.save(sys.argv[1]))",
              {path});
    const ImportedSheet sheet = readSheet(path);

    QStringList texts;
    // Seven values were appended, so the eighth column is blank and leaves the closing bar in the
    // joined text.
    for (int column = 1; column <= 8; ++column)
        texts << sheet.row(1)[column].text();
    EXPECT_EQ(texts.join('|'), " Узел |110|0.1|1|29/02/24|09:30|=B1*2|");
    EXPECT_EQ(sheet.row(5)["AB"].text(), "2.5");
    EXPECT_TRUE(sheet.row(3)["A"].isBlank());
    EXPECT_EQ(sheet.lastRow(), 5);
}

TEST_F(WorkbookReading, ReadsRichAndInlineStringsAndCachedFormulas) {
    // Cells without an address take the next column: A and B before D1, E after it. String 0 joins
    // its two runs into "АС-70" and must leave out the phonetic "x"; _x0009_ is the escape for a
    // tab.
    makeByHand(R"('''<row><c t="s"><v>0</v></c><c t="inlineStr"><is><t>a_x0009_b</t></is></c>
                  <c r="D1"><f>1+2</f><v>3</v></c><c t="str"><f>A1</f><v>x</v></c></row>''')");
    const ImportedRow row = readSheet(path).row(1);

    EXPECT_EQ(row["A"].text(), "АС-70");
    EXPECT_EQ(row["B"].text(), "a\tb");
    EXPECT_EQ(row["D"].number(), 3);
    EXPECT_EQ(row["E"].text(), "x");
}

TEST_F(WorkbookReading, RefusesUnsoundContent) {
    // In turn: string 1 of a table that holds only string 0, a row number far beyond a sheet's
    // limit, a value that is no finite number, XML that breaks off, and five million empty rows.
    for (const char* sheetData :
         {R"('<row><c t="s"><v>1</v></c></row>')", R"('<row r="2000000000"><c><v>1</v></c></row>')",
          R"('<row><c><v>nan</v></c></row>')", "'<row><c>'", "'<row/>' * 5000000"}) {
        makeByHand(sheetData);
        const std::optional<Fault> fault = faultOf([&] { readSheet(path); });
        ASSERT_TRUE(fault) << sheetData;
        EXPECT_THAT(fault->message(), HasText("Узлы.xlsx"));
    }
}

// A cell in another row's place, or two in one place, would put a value where the user did not.
TEST_F(WorkbookReading, RefusesCellsOutOfTheirPlaceNamingWhereAndWhat) {
    // An unreadable address is reported at the column expected next, though "C" without a row
    // number still gives column 3. In the case with B1 and A1, the cell without an address follows
    // A1 into column 2, which B1 already holds. Row 2 may not come twice even though its cells A2
    // and B2 do not collide.
    const struct {
        const char* sheetData;
        const char* reason;
    } cases[]{
        {R"('<row r="3"><c r="A0"><v>10</v></c></row>')",
         "в строке 3, столбце 1 неверный адрес ячейки \"A0\""},
        {R"('<row r="3"><c r="A3"><v>7</v></c><c r="G2"><v>1</v></c></row>')",
         "в строке 3, столбце 7 адрес ячейки \"G2\" указывает на строку 2"},
        {R"('<row><c><v>7</v></c><c r="B7"><v>1</v></c></row>')",
         "в строке 1, столбце 2 адрес ячейки \"B7\" указывает на строку 7"},
        {R"('<row r="3"><c r="A3"><v>7</v></c><c r="A3"><v>8</v></c></row>')",
         "в строке 3, столбце 1 записаны две ячейки: \"A3\""},
        {R"('<row><c r="B1"/><c r="A1"/><c><v>8</v></c></row>')",
         "в строке 1, столбце 2 записаны две ячейки"},
        {R"('<row><c r="1A"><v>1</v></c></row>')", "в строке 1, столбце 1 неверный адрес ячейки \"1A\""},
        {R"('<row><c r="C"><v>1</v></c></row>')", "в строке 1, столбце 3 неверный адрес ячейки \"C\""},
        {R"('<row><c r="ZZZZZZZZ1"><v>1</v></c></row>')",
         "в строке 1, столбце 1 неверный адрес ячейки \"ZZZZZZZZ1\""},
        {R"('<row r="0"><c><v>1</v></c></row>')", "неверный номер строки \"0\""},
        {R"('<row r="2"/><row r="3x"/>')", "неверный номер строки \"3x\" после строки 2"},
        {R"('<row r="2"><c><v>1</v></c></row><row r="2"><c r="B2"><v>2</v></c></row>')",
         "строка 2 записана дважды"},
    };
    for (const auto& [sheetData, reason] : cases) {
        makeByHand(sheetData);
        const std::optional<Fault> fault = faultOf([&] { readSheet(path); });
        ASSERT_TRUE(fault) << sheetData;
        EXPECT_EQ(fault->kind(), Fault::Kind::DamagedFile);
        EXPECT_EQ(fault->message(),
                  QString("Файл %1 поврежден: %2").arg(QDir::toNativeSeparators(path), reason));
    }
}

TEST_F(WorkbookReading, RowsAndCellsWithoutAnAddressFollowThePreviousOnes) {
    // A given address moves the count: after C1 the next cell is D1, and after row 5 the next row
    // is 6. The skipped rows 2 to 4 read as blank.
    makeByHand(R"(('<row><c><v>1</v></c><c r="C1"><v>3</v></c><c><v>4</v></c></row>'
                   '<row r="5"><c r="B5"><v>6</v></c><c><v>7</v></c></row><row><c><v>8</v></c></row>'))");
    const ImportedSheet sheet = readSheet(path);

    const auto texts = [&](int row) {
        QStringList found;
        for (int column = 1; column <= 4; ++column)
            found << sheet.row(row)[column].text();
        return found.join('|');
    };
    EXPECT_EQ(texts(1), "1||3|4");
    EXPECT_EQ(texts(2), "|||");
    EXPECT_EQ(texts(5), "|6|7|");
    EXPECT_EQ(texts(6), "8|||");
    EXPECT_EQ(sheet.lastRow(), 6);
}

TEST_F(WorkbookReading, AGarbledFileIsRefusedOrReadRight) {
    Workbook workbook;
    workbook.addSheet("Лист").cell("A1").set(12.5);
    writeWorkbook(workbook, path);
    const QByteArray sound = readFile(path);
    const auto outcomeOf = [&](const QByteArray& bytes) {
        QFile file(path);
        // The file is still open when readSheet opens the same path, so without the flush the
        // reader could miss buffered bytes.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush());
        return faultKindOf([&] { EXPECT_EQ(readSheet(path).row(1)["A"].number(), 12.5); });
    };

    for (qsizetype at = 0; at < sound.size(); at += 13) {
        EXPECT_EQ(outcomeOf(sound.left(at)), Fault::Kind::DamagedFile) << at;
        QByteArray garbled = sound;
        garbled[at] = static_cast<char>(~garbled[at]);
        // A flipped byte may go unnoticed, in which case there is no fault and value_or lets it
        // pass; the check inside outcomeOf then still demands 12.5. A shortened file, by contrast,
        // must be refused at each length tried, starting with an empty file.
        EXPECT_EQ(outcomeOf(garbled).value_or(Fault::Kind::DamagedFile), Fault::Kind::DamagedFile) << at;
    }
}

struct Node {
    int number = 0;
    QString name;
    double load = 0;
};

TEST_F(WorkbookReading, AnExchangeSheetComesBackUpToItsFooter) {
    const ExchangeColumns<Node> columns{
        {"Номер", &Node::number}, {"Имя", &Node::name}, {"P", &Node::load, "0.00"}};
    Workbook workbook;
    Sheet& sheet = workbook.addSheet("Узлы");
    writeExchangeSheet(sheet, columns, std::vector<Node>{{1, "=ПС", 1.23456}, {2, "ТП", 0}},
                       {1, {exchangeFooter()}});
    writeWorkbook(workbook, path);

    // The headings take row 1 and the two nodes rows 2 and 3; the footer stands in row 5, and
    // keyedRows must not return it as a third record.
    EXPECT_THAT(sheet.value(5, "A").text(), HasText("Дата вывода: "));
    EXPECT_EQ(sheet.style(5, "A").colour, palette::magenta);
    EXPECT_EQ(sheet.style(2, "B").colour, std::nullopt);
    const std::vector<ImportedRow> rows = readSheet(path).keyedRows();
    ASSERT_EQ(rows.size(), 2);
    Node node{.number = 9};
    // Reading starts at column B, so the number stays 9 although column A holds 1. The load
    // returns as 1.23456, not as the 1.23 that its format displays.
    readExchangeRow(rows[0], columns, node, "B");
    EXPECT_EQ(std::tie(node.number, node.name, node.load), std::tuple(9, QString("=ПС"), 1.23456));
}

TEST(ImportedCell, ANumberFieldTakesBlankAsZeroAndKeepsItsValueAgainstWords) {
    for (const auto& [text, expected] :
         {std::pair{"", 0.0}, {" ", 0}, {"1,5", 1.5}, {"нет", 7}, {"#DIV/0!", 7}}) {
        // Starting at 7 tells a field that was left alone from one that was set to zero.
        double field = 7;
        ImportedCell{text}.readInto(field);
        EXPECT_EQ(field, expected) << text;
    }
    int whole = 0;
    // 1e12 exceeds what an int can hold, about 2.1e9, and must raise a fault instead of being cut
    // down.
    EXPECT_EQ(faultKindOf([&] { ImportedCell{1e12}.readInto(whole); }), Fault::Kind::Overflow);
}

} // namespace
} // namespace tiz
