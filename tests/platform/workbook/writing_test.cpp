/*
 * Checks workbooks from the sheet in memory to the saved file, and the opening of that file for
 * the user. Most of the content checks save a workbook and let openpyxl print what it finds, so a
 * mistake shared by the program's writer and reader cannot hide. The table test inspects the sheet
 * without saving it. The opener tests follow xzag, which begins an output workbook, and
 * saveAndOpen, which writes it and hands it to a scripted user.
 */
#include "platform/base/files.h"
#include "platform/workbook/column_widths.h"
#include "platform/workbook/openers.h"
#include "platform/workbook/sheet_table.h"
#include "platform/workbook/xlsx_reader.h"
#include "platform/workbook/xlsx_writer.h"
#include "support/faults.h"
#include "support/printers.h"
#include "support/python.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace tiz {
namespace {

/// What openpyxl prints about the workbook `book` and its first sheet `s`.
QString seenFromOutside(const Workbook& workbook, const QString& script) {
    // The script runs after the three lines that define book and s, so it can use both at once.
    // The folder has to outlive the Python run, which loads the file from it.
    const TempFolder folder;
    writeWorkbook(workbook, folder.filePath("Потери.xlsx"));
    return runPython("import sys, openpyxl\nbook = openpyxl.load_workbook(sys.argv[1])\ns = book.active\n" +
                         script,
                     {folder.filePath("Потери.xlsx")});
}

TEST(WorkbookWriting, TextStaysTextAndNumbersStayNumbers) {
    Workbook workbook;
    Sheet& sheet = workbook.addSheet("Данные о схемах 0,4 кВ ");
    workbook.addSheet("Пустой");
    // "=1+1" must arrive with type 's', not as a formula, and "1-2" must not turn into a date. A
    // NaN has no numeric form in a sheet, so it is written as the text "#ЧИСЛО!".
    for (int column = 1;
         const CellValue& value : {CellValue("=1+1"), {"1-2"}, {" <БУ> "}, {-0.125}, {7}, {NAN}})
        sheet.cell(1, column++).set(value);

    EXPECT_EQ(seenFromOutside(workbook, "print(book.sheetnames, [(c.data_type, c.value) for c in s[1]])"),
              "['Данные о схемах 0,4 кВ ', 'Пустой'] [('s', '=1+1'), ('s', '1-2'), ('s', ' <БУ> '), "
              "('n', -0.125), ('n', 7), ('s', '#ЧИСЛО!')]");
}

// 16 digits give 0.22000000000000003 back as 0.22, so a table that went out and came back unchanged would
// change.
TEST(WorkbookWriting, ASheetThatIsReadBackKeepsEveryNumberExact) {
    // The first value is the next double above 0.22; 5e-324 and 1.797e308 are the smallest and
    // largest positive doubles. Python's repr prints the shortest text that gives the same double
    // back, so a lost last digit shows.
    const double numbers[] = {std::nextafter(0.22, 1.0), 1.0 / 3,  0.1 + 0.2, 5e-324,
                              1.7976931348623157e308,    -2.5e-10, 0.22};
    for (const int firstRow : {1, 6000}) { // a long sheet goes to the disk row by row
        SCOPED_TRACE(firstRow);
        Workbook workbook;
        Sheet& sheet = workbook.addSheet("Лист");
        sheet.keepNumbersExact();
        for (int column = 1; const double number : numbers)
            sheet.cell(firstRow, column++).set(number);

        EXPECT_EQ(seenFromOutside(workbook, QString("print([repr(c.value) for c in s[%1]])").arg(firstRow)),
                  "['0.22000000000000003', '0.3333333333333333', '0.30000000000000004', '5e-324', "
                  "'1.7976931348623157e+308', '-2.5e-10', '0.22']");
        const TempFolder folder;
        writeWorkbook(workbook, folder.filePath("Потери.xlsx"));
        // The same numbers also go through the program's own reader and are compared exactly,
        // without a tolerance.
        const ImportedSheet back = readSheet(folder.filePath("Потери.xlsx"));
        for (int column = 1; const double number : numbers)
            EXPECT_EQ(back.row(firstRow)[column++].number(), number);
    }
}

TEST(WorkbookWriting, StylesMergeAndTheLaterWins) {
    Workbook workbook;
    Sheet& sheet = workbook.addSheet("Лист");
    // Styles add up property by property. B2 keeps bold from the row but takes black and the fill
    // DCDCFA from its own calls; C2 keeps the row's blue and the range's fill; AB2 lies outside
    // the range and has only the row's style. The line below belongs to the range's last row, so
    // C3 has it and B2 does not.
    sheet.row(2).bold().colour(palette::blue);
    sheet.cells("A2:C3").fill({220, 220, 220}).lineBelow();
    sheet.cell("B2").set(1.5).format("0.00").colour(palette::black).fill({220, 220, 250});
    sheet.cell("AB2").set("далеко");
    // The range ends a row before it starts and is therefore empty: it draws nothing and leaves
    // lastRow at 3.
    sheet.cells(8, "A", 7, "C").lineAbove();
    // Four rows and one column stay in place, which makes B5 the first cell that scrolls.
    sheet.freeze(4, 1);

    EXPECT_EQ(sheet.lastRow(), 3);
    EXPECT_EQ(seenFromOutside(workbook, R"(
for c in s['B2'], s['C2'], s['AB2']:
    print(c.font.name, c.font.b, c.font.color.rgb, c.fill.fgColor.rgb, c.number_format, c.border.bottom.style)
print(s['C3'].border.bottom.style, s.freeze_panes))"),
              "Arial True FF000000 FFDCDCFA 0.00 None\n"
              "Arial True FF0000FF FFDCDCDC General None\n"
              "Arial True FF0000FF 00000000 General None\n"
              "thin B5");
}

TEST(WorkbookWriting, AVeryLongSheetIsWrittenWhole) {
    Workbook workbook;
    Sheet& sheet = workbook.addSheet("Лист");
    sheet.cells(3, "A", 6000, "A").set(" <БУ> & ");
    sheet.cell(6000, "B").set(0.5).bold();
    // The height is set after thousands of later rows were filled, and must still reach row 2 of
    // the file.
    sheet.setHeight(2, 40);
    workbook.addSheet("Итог").cell("A1").set("всего");

    EXPECT_EQ(seenFromOutside(workbook, "print([c.value for c in s[6000]], s['B6000'].font.b, "
                                        "s.row_dimensions[2].height, book['Итог']['A1'].value)"),
              "[' <БУ> & ', 0.5] True 40.0 всего");
}

TEST(WorkbookWriting, ATableOfColumnsIsWideEnoughForItsRowsButNotForTheTitle) {
    struct Feeder {
        QString name;
        double losses = 0;
    };
    // Called with the record and its cell: losses of 1 stay plain in row 4, and 123456789 becomes
    // bold in row 5.
    const auto markLarge = [](const Feeder& feeder, SheetRange cell) { cell.bold(feeder.losses > 10); };
    Sheet sheet("Лист");
    sheet.cell("A1").set(QString(200, u'ж'));
    // Row 4 is the first data row; the headings name their own rows, 2 and 3.
    SheetTable<Feeder> table(sheet, 4,
                             {{{{2, "Фидер"}}, &Feeder::name},
                              {{{2, "Потери,"}, {3, "кВтч"}}, &Feeder::losses, "0.000", markLarge}});
    table.add({"Фидер на деревню Дальнюю", 1});
    table.add({"Всего", 123456789});

    EXPECT_EQ(sheet.value(3, "B").text(), "кВтч");
    EXPECT_EQ(sheet.value(5, "B").number(), 123456789);
    EXPECT_FALSE(sheet.style(4, "B").bold);
    EXPECT_TRUE(sheet.style(5, "B").bold);
    // The longest name has 24 characters and the formatted total, 123456789.000, has 13. The 200
    // letters of the title in A1 must not count.
    EXPECT_THAT(columnWidths(sheet),
                testing::ElementsAre(testing::DoubleNear(26, 3), testing::DoubleNear(15, 2)));
}

TEST(WorkbookOpeners, AnObjectNameCannotChangeThePath) {
    // Double quotes and apostrophes are dropped, a dot becomes "_", and a slash becomes "-"; the «
    // » quotes and spaces remain. In the next case ".." turns into "__", so a name cannot lead to
    // the parent folder.
    EXPECT_EQ(workbookFileName("Потери \"ПС 110/10\" им. д'Арк «1»"), "Потери ПС 110-10 им_ дАрк «1».xlsx");
    EXPECT_EQ(workbookFileName("..\\c:*?<>|\t"), "__-c-------.xlsx");
}

TEST(WorkbookOpeners, AResultIsSavedFilledAndThenOpened) {
    const TempFolder folder;
    ScriptedUser user;
    OutputWorkbook workbook = xzag(user, folder.path(), "ПС 110/10");
    workbook.addSheet("Первый");
    workbook.addSheet("Второй").cell("B3").set(42);
    workbook.saveAndOpen();

    ASSERT_EQ(user.openedFiles, QStringList{folder.filePath("ПС 110-10.xlsx")});
    EXPECT_EQ(readSheet(user.openedFiles[0], 2).row(3)["B"].number(), 42);
    EXPECT_TRUE(user.messages.isEmpty());

    // The second call saves over the same file. When nothing opens it, the user is told that it
    // was written and where.
    user.opensFiles = false;
    workbook.saveAndOpen();
    EXPECT_THAT(user.messages,
                testing::ElementsAre(HasText(QDir::toNativeSeparators(folder.filePath("ПС 110-10.xlsx")) +
                                             " записан, но ни одна программа его не открыла")));
}

TEST(WorkbookOpeners, AFileThatCannotBeReplacedStays) {
    const TempFolder folder;
    ScriptedUser user;
    replaceFile(folder.filePath("a.xlsx"), "old");
    // This has to come before the file is made read-only, because xzag itself refuses a file that
    // it cannot replace. That way both moments of refusal are tried: at saving and at the very
    // start.
    const OutputWorkbook begun = xzag(user, folder.path(), "a");
    QFile::setPermissions(folder.filePath("a.xlsx"), QFile::ReadOwner);
    const auto before = filesOf(folder.path());

    EXPECT_EQ(faultKindOf([&] { begun.saveAndOpen(); }), Fault::Kind::NotWritable);
    EXPECT_EQ(faultKindOf([&] { xzag(user, folder.path(), "a"); }), Fault::Kind::NotWritable);
    EXPECT_EQ(filesOf(folder.path()), before);
    EXPECT_TRUE(user.openedFiles.isEmpty());
}

} // namespace
} // namespace tiz
