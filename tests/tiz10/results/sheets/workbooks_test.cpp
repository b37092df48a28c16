/*
 * Calculates a demo enterprise, writes complete workbooks to disk and reads them back, partly
 * through openpyxl as a reader independent of the program's own. The fixture runs the centres
 * first and then rolls them up into districts, and the workbook functions report their files
 * through user.openedFiles, which the tests use to find them. Beyond names and sheets, the tests
 * compare figures between sheets, with the stored tables and with the printed report. The last
 * test does without a calculation and shows what is written when there are no results.
 */
#include "tiz10/results/sheets/workbooks.h"

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/workbook/xlsx_reader.h"
#include "support/faults.h"
#include "support/printers.h"
#include "support/python.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/reports/loss_reports.h"
#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/support/test_folder.h"

#include <QFile>
#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

/// The first row that holds the text in the column, whatever its indent.
ImportedRow rowWith(const ImportedSheet& sheet, ColumnRef column, const QString& text) {
    for (int row = 1; row <= sheet.lastRow(); ++row) {
        if (sheet.row(row)[column].text().trimmed() == text)
            return sheet.row(row);
    }
    // The failure is recorded without stopping the test, which then goes on with an empty row.
    ADD_FAILURE() << "no row " << text.toStdString();
    return {};
}

/// The demo enterprise, calculated.
struct Workbooks : testing::Test, TestFolder {
    Workbooks() : TestFolder(FolderContent::Demo) {
        // Centres come before districts, since a district's results are rolled up from those of
        // its centres.
        for (const Centre& row : tables.zentr.rows())
            calculateCentre(context, row.centreKey(), settingsPeriod(context));
        for (const District& row : tables.res.rows())
            ras_res(context, row.districtKey());
        // Drops the messages of the calculation, so that tests see only those of writing a
        // workbook.
        user.statuses.clear();
    }

    // Reads the workbook opened last; sheets are numbered from 1, in the order of their tabs.
    ImportedSheet sheet(int number) const { return readSheet(user.openedFiles.last(), number); }

    const ObjectPath enterprise{{1}, {"ПЭС"}};
    const ObjectPath district{{1, 1}, {"ПЭС", "РЭС"}};
    const ObjectPath centre{{1, 1, 1}, {"ПЭС", "РЭС", "ПС 110/10"}};
};

TEST_F(Workbooks, HaveTheirNamesAndSheetsForAnOutsideReader) {
    const LossSummary summary = [&] {
        LossSummary ofCentre = ras_god(context, centre.key, settingsPeriod(context));
        // The archive and period workbooks take their names from summary.object, so it is set to
        // the path with names.
        ofCentre.object = centre;
        return ofCentre;
    }();
    pesxls(context, enterprise);
    respxls(context, district);
    resxls(context, district);
    xcentre(context, centre);
    writeMonthArchiveWorkbook(context, summary);
    writePeriodWorkbook(context, summary);
    writePeriodArchiveWorkbook(context, summary);

    // The script stops on a formula, an escaped control character or a number error in any cell,
    // and otherwise prints one line per file in the order the files were opened. The slash of "ПС
    // 110/10" must turn into a hyphen in the file names.
    const QString script =
        "import openpyxl, os, sys\n"
        "for path in sys.argv[1:]:\n"
        "    book = openpyxl.load_workbook(open(path, 'rb'))\n"
        "    cells = [c for sheet in book for row in sheet.iter_rows() for c in row]\n"
        "    assert not any(c.data_type == 'f' or '_x000' in str(c.value) or c.value == '#ЧИСЛО!' for c in cells)\n"
        "    print(os.path.basename(path) + ': ' + '|'.join(book.sheetnames))";
    const QString forms = "Полная форма|Сокращенная форма|Потери мощности";
    const QString spare = "|Лист4|Лист5|Лист6|Лист7|Лист8|Лист9|Лист10";
    EXPECT_THAT(
        runPython(script, user.openedFiles).split('\n'),
        ElementsAre(
            "Потери ПЭС.xlsx: Суммарные потери|Потери энергии|Потери мощности|Потери 0,4кВ|Структура ПЭС|Обобщенная информация",
            "Потери ПЭС-РЭС.xlsx: Суммарные потери|Потери энергии|Потери мощности|Потери 0,4кВ|ВЛ-6кВ|ВЛ-10кВ|ВЛ-20кВ|ТП-6кВ|ТП-10кВ|ТП-20кВ",
            "Сети ПЭС-РЭС.xlsx: Обобщенная информация|ВЛ-0,4 кВ|ВЛ-6 кВ|ВЛ-10 кВ|ВЛ-20 кВ|ТП-6 кВ|ТП-10 кВ|ТП-20 кВ",
            "Потери РЭС-ПС 110-10.xlsx: Потери энергии|Потери по фидерам|Потери мощности|Потери 0,4кВ|Информация о фидерах|Регулирование напряжения",
            "Архив РЭС-ПС 110-10.xlsx: " + forms, "Потери РЭС-ПС 110-10 за период.xlsx: " + forms + spare,
            "Архив РЭС-ПС 110-10 за период.xlsx: " + forms + spare));
}

TEST_F(Workbooks, TextsStayTextsAndMarksReachTheFile) {
    Feeder& feeder = rowOf(tables.fider, {1, 1, 1, 1});
    feeder.v_fid = true;
    // A mark that looks like a formula: it has to come back with the data type "s" for a string,
    // not "f".
    tables.uch_fid.edit(tables.uch_fid.firstWhere(&FeederSection::isTransformer)).kodel = "=1+2";
    resxls(context, district);

    const QString script =
        "import openpyxl, sys\n"
        "sheet = openpyxl.load_workbook(sys.argv[1])['ТП-10 кВ']\n"
        "mark = next(c for c in sheet[9] if c.value == '=1+2')\n"
        "print(mark.data_type, sheet['A7'].fill.fgColor.rgb, sheet['B8'].font.color.rgb, sheet['B9'].fill.fgColor.rgb)";
    // Colours are read as ARGB, with FF for opaque in front: C8FAC8 is 200, 250, 200.
    EXPECT_EQ(runPython(script, user.openedFiles), "s FFC8FAC8 FF0000FF FFDCDCFA");
}

TEST_F(Workbooks, TheSameLossIsTheSameFigureEverywhere) {
    respxls(context, district);
    const District& stored = rowOf(tables.res, district.key);
    // Guards the comparisons below, which would also hold if everything were zero.
    ASSERT_GT(stored.dwps, 0);
    const QString total = "Всего: " + stored.name;
    EXPECT_NEAR(rowWith(sheet(1), "A", total)["I"].number(), stored.dwps, 1e-9);
    EXPECT_NEAR(rowWith(sheet(2), "A", total)["I"].number(), stored.dwps, 1e-9);
    EXPECT_NEAR(rowWith(sheet(4), "A", "Всего по РЭС")["O"].number(), stored.dwp04, 0.01);

    const QString printed =
        lossReport(context, ras_res(context, district.key), LossLayout::potres).plainText();
    // The sheet's number is formatted to three decimals like the printed report, so both have to
    // round to the same text.
    EXPECT_TRUE(printed.contains(formatNumber(rowWith(sheet(2), "A", total)["K"].number(), 3)));

    double ofOwnElements = 0; // kWh
    // Sheets 5 and 6 list the lines of 6 and 10 kV, 8 and 9 the substations; their total loss
    // stands in column K and column I.
    for (const auto& [number, column] : {std::pair{5, "K"}, {6, "K"}, {8, "I"}, {9, "I"}}) {
        const ImportedSheet listing = sheet(number);
        // Counted from the bottom, the utility's share is followed by the subscriber's share and
        // the date, and in line listings also by a note on lengths.
        const int ownShare = listing.lastRow() - (number < 8 ? 3 : 2);
        ASSERT_EQ(listing.row(ownShare)["B"].text(), " В том числе ЭСО");
        ofOwnElements += listing.row(ownShare)[column].number();
    }
    // The listings are in kWh and the district's stored loss in thousands of kWh. The tolerance
    // allows for rounding in the cells.
    EXPECT_NEAR(ofOwnElements / 1000, stored.dwps, 0.01);
}

TEST_F(Workbooks, TotalsEqualTheirRows) {
    respxls(context, district);
    const ImportedSheet losses = sheet(2);
    const ImportedRow total = rowWith(losses, "A", "Всего: " + rowOf(tables.res, district.key).name);
    // L to P are left out because they hold percentages, which do not add up.
    for (const char* column : {"B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "Q"}) {
        double sum = 0;
        // Feeders are looked up by name and the first match wins, so this relies on names that are
        // unique within the district.
        for (const Feeder& feeder : tables.fider.rows(tables.fider.under(district.key)))
            sum += rowWith(losses, "A", feeder.name)[column].number();
        EXPECT_NEAR(total[column].number(), sum, 1e-6) << column;
    }
}

TEST_F(Workbooks, TheEnterprisesShowsItsProgressAndItsLowVoltageTotal) {
    pesxls(context, enterprise);
    // The first message is skipped and the common prefix removed, which leaves the bare sequence
    // of percentages.
    EXPECT_EQ(user.statuses.mid(1).join(' ').remove("Выполнено "),
              "20% 30% 40% 50% 60% 70% 60% 80% 90% 100%");
    // The low-voltage loss of the enterprise, from its own sheet and from the energy sheet.
    EXPECT_NEAR(rowWith(sheet(4), "A", "Всего по ПЭС")["H"].number(),
                rowWith(sheet(2), "A", "Всего по ПЭС")["J"].number(), 0.01);
}

TEST_F(Workbooks, AFileThatCannotBeReplacedIsKept) {
    respxls(context, district);
    // Taking the path out of the list lets the last check prove that the failed attempt opened
    // nothing.
    const QString path = user.openedFiles.takeLast();
    const QByteArray old = readFile(path);
    QFile::setPermissions(path, QFile::ReadOwner);
    // The new name would alter the workbook's content, so equal bytes afterwards mean the old file
    // was really left alone.
    rowOf(tables.fider, {1, 1, 1, 1}).name = "Другой";

    EXPECT_EQ(faultKindOf([&] { respxls(context, district); }), Fault::Kind::NotWritable);
    EXPECT_EQ(readFile(path), old);
    EXPECT_TRUE(user.openedFiles.isEmpty());
}

TEST(WorkbooksWithoutResults, TheEnterpriseHasNoneAndACentreListsItsFeeders) {
    TestFolder place;
    const KeyChain centre = addCentre(place.tables, addDistrict(place.tables));
    // The feeder has no sections and no low-voltage lines, only its stored energy, which must
    // still reach the regulation sheet.
    addFeeder(place.tables, centre, {}, [](Feeder& feeder) { feeder.ener04 = 20; });

    pesxls(place.context, pathOf(place.tables, {1}));
    EXPECT_THAT(place.user.statuses, ElementsAre("Нет информации для печати"));
    EXPECT_TRUE(place.user.openedFiles.isEmpty());

    xcentre(place.context, pathOf(place.tables, centre));
    const QString path = place.user.openedFiles.value(0);
    // A list without entries gives a message in its sheet, while the workbook itself is still
    // written.
    EXPECT_EQ(readSheet(path, 4).row(3)["A"].text(), " Нет линий напряжением 0,4 кВ");
    EXPECT_EQ(rowWith(readSheet(path, 6), "A", "Всего по фидеру Фидер 1")["O"].number(), 20);
}

} // namespace
} // namespace tiz::tiz10
