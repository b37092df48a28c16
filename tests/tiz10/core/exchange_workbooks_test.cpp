/*
 * Writes parts of the network to Excel workbooks, edits some cells and reads the workbooks back.
 * Four kinds of workbook are covered: feeders, low-voltage lines, transformers and line schemes.
 * An accepted workbook changes just the rows and columns meant to be edited; a refused one must
 * leave the files on disk as they were and say where the trouble is. Tests therefore commit before
 * comparing files, so that pending edits are neither missed nor mistaken for a change by the
 * import.
 */
#include "tiz10/core/transfer/exchange_workbooks.h"

#include "platform/base/files.h"
#include "platform/workbook/xlsx_reader.h"
#include "support/edit_workbook.h"
#include "support/printers.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

// The district's name holds a dot and a slash, which come out in file names as "_" and "-". A
// second district with a feeder and a line of its own is there to show that imports stay within
// the current one. The constructor may use feeder although it is declared further down, since
// members are initialized before the body runs.
struct Exchange : testing::Test, TestFolder {
    Exchange() {
        addCentre(tables, addDistrict(tables, {1}, [](District& district) { district.name = "Юг. А/Б"; }));
        addFeeder(tables, {1, 1, 1}, {wire(0, 1), transformer(1, 2, "TM- 400", 12.345), transformer(1, 3)});
        for (int i = 0; i < 3; ++i)
            addLine(tables, feeder, {span(0, 1)}, [](Line04& line) { line.wp = 1.25; });
        addLine(tables, addFeeder(tables, addCentre(tables, addDistrict(tables))));
        enter(feeder);
    }

    QString file(const QString& ending) const { return dir.filePath("Юг_ А-Б" + ending + ".xlsx"); }

    /// How one workbook of the feeder is written and read back.
    struct Road {
        std::function<void()> exportIt;
        std::function<bool()> importIt;
        QString path;
    };
    // The lambdas capture this and use object only when called, so it does not matter that object
    // is declared later. Only the path is worked out at once, from the folder in the base class.
    const Road feederBook{[this] { xexpf(context, object); }, [this] { return ximpf(context, object); },
                          file("-фидера")};
    const Road lineBook{[this] { xexp04(context, object); }, [this] { return ximp04(context, object); },
                        file("-04")};
    const Road transformerBook{[this] { xexptp(context, object); },
                               [this] { return ximptp(context, object); }, file("-ТП")};
    const Road schemeBook{[this] { xexpu04(context, object); }, [this] { return ximpu04(context, object); },
                          dir.filePath("Фидер 1 схемы 0,4 кВ.xlsx")};

    /// A workbook written, edited in some cells and read back.
    struct EditedWorkbook {
        Road road;
        std::vector<std::pair<QString, CellValue>> cells;
        QString message; ///< what the refusal says, without `ending`
    };

    /// Checks that reading each edited workbook back is refused with its message and changes no file.
    void expectRefused(const std::vector<EditedWorkbook>& cases, const QString& ending = {}) {
        for (const auto& [road, cells, message] : cases) {
            SCOPED_TRACE(message.toStdString());
            user.messages.clear();
            road.exportIt();
            editWorkbook(road.path, cells);
            // Brings the files up to date before the snapshot. The workbook is already edited by
            // now, so it is part of the snapshot too.
            folder.commit();
            const auto before = filesOf(dir.path());

            EXPECT_FALSE(road.importIt());
            // A row that the refused import had changed only in memory would reach the disk here
            // and show up in the comparison.
            folder.commit();
            EXPECT_TRUE(filesOf(dir.path()) == before);
            EXPECT_THAT(user.messages, ElementsAre(message + ending));
        }
    }

    const KeyChain feeder{1, 1, 1, 1};
    // A reference, so it follows enter() and the roads work on the object that is current when
    // they run.
    const ObjectPath& object = context.current;
};

TEST_F(Exchange, FeedersComeBackEditedAndOnlyWithinTheDistrict) {
    xexpf(context, object);
    const ImportedSheet sheet = readSheet(file("-фидера"));
    EXPECT_EQ(sheet.row(2)["F"].text(), "Фидер 1");
    EXPECT_TRUE(sheet.row(4)["A"].text().startsWith("Данные, отмеченные розовым"));

    // Row 3 becomes a copy of the only feeder row; the edits below turn its district number into
    // 2.
    runOnWorkbook(file("-фидера"), "for c in 'ABCDEFGHIJKL': s[c + '3'] = s[c + '2'].value");
    editWorkbook(file("-фидера"), {{"F2", "Северный"}, {"H2", 0}, {"L2", 321.5}, {"B3", 2}, {"L3", 7}});
    ASSERT_TRUE(ximpf(context, object));

    EXPECT_EQ(std::tuple(tables.fider[1].name, tables.fider[1].tg_fid, tables.fider[1].enerp),
              std::tuple("Северный", 0, 321.5));
    // The row keyed to district 2 names a feeder that exists, yet the import was made for district
    // 1, so its 7 is left out.
    EXPECT_EQ(tables.fider[2].enerp, 0);
    EXPECT_EQ(user.statuses.last(), "Ввод данных закончен ");
}

TEST_F(Exchange, UnknownLinesAreAppendedAndNeverMatchEachOther) {
    xexp04(context, object);
    runOnWorkbook(file("-04"), "for c in 'ABCDEFGHIJKLMNOPQR': s[c + '5'] = s[c + '6'] = s[c + '2'].value");
    // Neither 7 nor 4 exists when the reading starts. The first new row is stored under the next
    // free number, 4, which is just the number the second row asks for; if that row were matched
    // against lines added by the same import, it would overwrite the first.
    editWorkbook(file("-04"), {{"E5", 7}, {"G5", "Седьмая"}, {"R5", 0}, {"E6", 4}, {"G6", "Четвертая"}});
    ASSERT_TRUE(ximp04(context, object));

    const auto summary = [&](int number) {
        const Line04& line = rowOf(tables.fid04, childOf(feeder, number));
        return std::tuple(line.nazv, line.nfd04, line.n_sx, line.wp);
    };
    EXPECT_EQ(summary(3), std::tuple("Линия 3", 3, 2, 1.25));
    EXPECT_EQ(summary(4), std::tuple("Седьмая", 4, 1, 0));
    EXPECT_EQ(summary(5), std::tuple("Четвертая", 5, 1, 1.25));
}

TEST_F(Exchange, OnlyTransformersWithGivenEnergyAreReadBack) {
    xexptp(context, object);
    EXPECT_EQ(readSheet(file("-ТП")).row(2)["I"].number(), 12.345);
    // The first transformer was exported with an energy, the second without. So 20 is taken and 30
    // is ignored, and the mark typed in G2 is not read back at all.
    editWorkbook(file("-ТП"), {{"G2", "TM- 630"}, {"I2", 20}, {"I3", 30}});
    ximptp(context, object);
    EXPECT_THAT(user.messages, testing::IsEmpty());

    EXPECT_EQ(std::tuple(tables.uch_fid[2].kodel, tables.uch_fid[2].nagr, tables.uch_fid[3].nagr),
              std::tuple("TM- 400", 20, 0));
}

TEST_F(Exchange, SchemeRowsAreStoredUpToALineNumberedZero) {
    xexpu04(context, object);
    editWorkbook(dir.filePath("Фидер 1 схемы 0,4 кВ.xlsx"), {{"K2", 55}, {"G3", 9}, {"E4", 0}, {"K4", 66}});
    ximpu04(context, object);

    // The three sections at the start plus the one made from row 3. Row 4 ended the reading, so
    // section 3 keeps its 100 and the 66 is never stored.
    ASSERT_EQ(tables.uch_04.count(), 4);
    EXPECT_EQ(std::tuple(tables.uch_04[1].dl, tables.uch_04[3].dl), std::tuple(55, 100));
    EXPECT_EQ(std::tuple(tables.uch_04[4].nfd04, tables.uch_04[4].nyzlk), std::tuple(2, 9));
    EXPECT_TRUE(user.statuses.contains("Неверная кодировка линии "));
}

// A row without its enterprise would be dropped at the next start.
TEST_F(Exchange, ASchemeRowWithoutAKeyChangesNothing) {
    xexpu04(context, object);
    editWorkbook(dir.filePath("Фидер 1 схемы 0,4 кВ.xlsx"), {{"K2", 55}, {"A3", ""}});
    folder.commit();
    const auto before = filesOf(dir.path());

    EXPECT_FALSE(ximpu04(context, object));
    folder.commit();
    EXPECT_TRUE(filesOf(dir.path()) == before);
    EXPECT_THAT(user.messages, ElementsAre("В строке 3, столбце 1 не задан номер.\nДанные не изменены."));
}

TEST_F(Exchange, ParallelSectionsComeBackEachWithItsOwnData) {
    // Both transformers join the same nodes, and only the first has an energy. Matching by nodes
    // alone would send both workbook rows to one section, and the last one read would win; the two
    // spans of the line below are set up the same way with 40 and 60.
    const KeyChain twins =
        addFeeder(tables, parentOf(feeder), {transformer(0, 1, "TM- 400", 5), transformer(0, 1)});
    const KeyChain line = addLine(tables, feeder, {span(0, 1, 40), span(0, 1, 60)});
    xexptp(context, object);
    xexpu04(context, object);
    ASSERT_TRUE(ximptp(context, object) && ximpu04(context, object));
    // The key finds the first of the twins, the one that a wrong match would overwrite.
    EXPECT_EQ(rowOf(tables.uch_fid, twins).nagr, 5);
    EXPECT_EQ(rowOf(tables.uch_04, line).dl, 40);
}

TEST_F(Exchange, ATextForANumberOrAnotherSheetChangesNothing) {
    xexp04(context, object);
    // QFile::copy does not overwrite, so this relies on no feeder workbook having been written
    // yet.
    QFile::copy(file("-04"), file("-фидера"));
    // R2 is a valid change above the bad cell: if rows were stored as they are read, it would get
    // through before row 4 is refused.
    editWorkbook(file("-04"), {{"R2", 5}, {"R4", "много"}});
    folder.commit();
    const auto before = filesOf(dir.path());

    EXPECT_FALSE(ximp04(context, object));
    EXPECT_FALSE(ximpf(context, object));

    folder.commit();
    EXPECT_TRUE(filesOf(dir.path()) == before);
    EXPECT_THAT(
        user.messages,
        ElementsAre("В строке 4, столбце 18 вместо числа задан текст \"много\".\nДанные не изменены.",
                    "В файле нет нужной таблицы: заголовки столбцов не совпадают.\nДанные не изменены."));
}

TEST_F(Exchange, ANegativeQuantityChangesNothingWhereANegativeEnergyOrTangentIsRead) {
    // The feeder and line cases also hold a negative tangent or energy in row 2. The message must
    // pass over it and name the quantity that cannot be negative.
    const std::vector<EditedWorkbook> cases{
        {feederBook,
         {{"H2", -0.5}, {"L2", -5}},
         "В строке 2, столбце 12 задано отрицательное значение: энергия, отпущенная в фидер = -5."},
        {lineBook,
         {{"R2", -2}, {"K3", -0.85}},
         "В строке 3, столбце 11 задано отрицательное значение: длина магистрали = -0.85."},
        {transformerBook,
         {{"I2", -20}},
         "В строке 2, столбце 9 задано отрицательное значение: нагрузка = -20."},
        {schemeBook,
         {{"K2", 55}, {"N3", -1}},
         "В строке 3, столбце 14 задано отрицательное значение: нагрузка фазы В = -1."},
    };
    expectRefused(cases, "\nДанные не изменены.");

    lineBook.exportIt();
    // The same two columns with nothing else wrong: a negative energy and a negative tangent are
    // both stored.
    editWorkbook(lineBook.path, {{"R2", -2}, {"P3", -0.3}});
    EXPECT_TRUE(lineBook.importIt());
    EXPECT_EQ(rowOf(tables.fid04, childOf(feeder, 1)).wp, -2);
    EXPECT_EQ(rowOf(tables.fid04, childOf(feeder, 2)).tg, -0.3);
}

// A number that no object can have would make up objects, or orphan rows, in place of the user's.
TEST_F(Exchange, AnImpossibleKeyOrACellOutOfPlaceChangesNothing) {
    // The text already holds the closing sentence, so these cases go to expectRefused without an
    // ending.
    const auto wrongKey = [](int column, const char* text, const char* range) {
        return QString(
                   "В строке 2, столбце %1 вместо номера задано \"%2\": нужно целое число %3.\nДанные не изменены.")
            .arg(column)
            .arg(text, range);
    };
    // The permitted range depends on the level: up to 99 for the enterprise, 999 for the district
    // and 9999 for feeders and lines. Column 6 of the line sheet and the node columns may also be
    // zero, so there only a negative number or a fraction is refused.
    const std::vector<EditedWorkbook> cases{
        {feederBook, {{"L2", 5}, {"D2", 1.5}}, wrongKey(4, "1.5", "от 1 до 9999")},
        {feederBook, {{"A2", 100}}, wrongKey(1, "100", "от 1 до 99")},
        {feederBook, {{"B2", 0}}, wrongKey(2, "0", "от 1 до 999")},
        {lineBook, {{"E2", 10000}}, wrongKey(5, "10000", "от 1 до 9999")},
        {lineBook, {{"F2", 1.5}}, wrongKey(6, "1.5", "не меньше 0")},
        {transformerBook, {{"I2", 20}, {"E2", -5}}, wrongKey(5, "-5", "не меньше 0")},
        {schemeBook, {{"G2", 2.5}}, wrongKey(7, "2.5", "не меньше 0")},
    };
    expectRefused(cases);

    xexpf(context, object);
    // Edits the XML itself: a cell standing in row 2 now claims an address in row 3. The importer
    // must report the damage and not pick one of the two places.
    rewriteSheetXml(file("-фидера"), R"(x = x.replace('r="L2"', 'r="L3"'))");
    EXPECT_FALSE(ximpf(context, object));
    EXPECT_THAT(user.messages.last(),
                HasText("поврежден: в строке 2, столбце 12 адрес ячейки \"L3\" указывает на строку 3"));
}

// A typo that ended the reading would drop every row below it without a word, and a key given twice would
// give one object the data of two.
TEST_F(Exchange, ACutShortOrRepeatedSheetChangesNothing) {
    // The lines fill rows 2 to 4 and notes for the user follow from row 5. Bad text in row 4 must
    // not pass for the start of the notes. The number in A7 stands below them, so the notes no
    // longer end the sheet and row 5 is read as data. A repeated key is reported with both rows
    // and the full key.
    const std::vector<EditedWorkbook> cases{
        {lineBook, {{"A3", "abc"}}, "В строке 3, столбце 1 вместо числа задан текст \"abc\"."},
        {lineBook, {{"A3", ""}}, "В строке 3, столбце 1 не задан номер."},
        {lineBook, {{"A4", "abc"}}, "В строке 4, столбце 1 вместо числа задан текст \"abc\"."},
        {lineBook, {{"A3", 0}}, "В строке 3, столбце 1 вместо номера задано \"0\"."},
        {lineBook,
         {{"A7", 1}},
         "В строке 5, столбце 1 вместо числа задан текст \"Тип линии: 1-ВЛ380, 2-КЛ380, 3-ВЛ220, 4-КЛ220,\"."},
        {schemeBook, {{"E3", "abc"}}, "В строке 3, столбце 5 вместо числа задан текст \"abc\"."},
        {lineBook,
         {{"E3", 1}, {"G3", "Другая"}},
         "В строках 2 и 3 задан один и тот же номер: 1, 1, 1, 1, 1."},
        {transformerBook, {{"F3", 2}}, "В строках 2 и 3 задан один и тот же номер: 1, 1, 1, 1, 1, 2."},
        {schemeBook, {{"E3", 1}}, "В строках 2 и 3 задан один и тот же номер: 1, 1, 1, 1, 1, 0, 1."},
    };
    expectRefused(cases, "\nДанные не изменены.");

    xexpf(context, object);
    // The copy keeps the key of row 2 and changes only the name. The stored name has to stay, so
    // not even the first of the two rows may be applied.
    runOnWorkbook(file("-фидера"),
                  "for c in 'ABCDEFGHIJKL': s[c + '3'] = s[c + '2'].value\ns['F3'] = 'Другой'");
    EXPECT_FALSE(ximpf(context, object));
    EXPECT_EQ(tables.fider[1].name, "Фидер 1");
    EXPECT_EQ(user.messages.last(),
              "В строках 2 и 3 задан один и тот же номер: 1, 1, 1, 1.\nДанные не изменены.");
}

// The forms refuse such values as they are typed, and the fields refuse a paste that does not fit.
TEST_F(Exchange, AValueThatNoFormTakesChangesNothing) {
    const QString longName(56, QChar(u'ж'));
    // The same fill factor has different limits: zero is refused for a line but allowed for a
    // feeder. For texts the limit depends on the column, 40 characters for the one and 12 for the
    // other, and the message quotes the text in full.
    const std::vector<EditedWorkbook> cases{
        {lineBook,
         {{"O3", 1.5}},
         "В строке 3, столбце 15 задано недопустимое значение: коэффициент заполнения графика = 1.5, а нужно "
         "больше 0 и не больше 1."},
        {lineBook,
         {{"O2", 0}},
         "В строке 2, столбце 15 задано недопустимое значение: коэффициент заполнения графика = 0, а нужно "
         "больше 0 и не больше 1."},
        {feederBook,
         {{"I2", 1.5}},
         "В строке 2, столбце 9 задано недопустимое значение: коэффициент заполнения графика = 1.5, а нужно "
         "от 0 до 1."},
        {lineBook,
         {{"J4", 5}},
         "В строке 4, столбце 10 задано недопустимое значение: тип линии = 5, а нужно целое число от 0 до 4."},
        {lineBook, {{"K3", ""}}, "В строке 3, столбце 11 не задано число."},
        {schemeBook,
         {{"L2", 7}},
         "В строке 2, столбце 12 задано недопустимое значение: тип нагрузки = 7, а нужно целое число от 0 до 2."},
        {schemeBook,
         {{"H2", longName}},
         "В строке 2, столбце 8 задан текст длиннее 40 знаков: \"" + longName + "\"."},
        {schemeBook,
         {{"J3", "AC- 50 плюс что-то"}},
         "В строке 3, столбце 10 задан текст длиннее 12 знаков: \"AC- 50 плюс что-то\"."},
    };
    expectRefused(cases, "\nДанные не изменены.");
}

TEST_F(Exchange, AnUnchangedRoundTripChangesNoByte) {
    // The next double above 0.22. It survives only if the workbook carries 17 significant digits;
    // with fewer it would come back as 0.22 and change the stored bytes.
    const double awkward = std::nextafter(0.22, 1.0); // 0.22000000000000003, which 16 digits give as 0.22
    ASSERT_NE(awkward, 0.22);
    tables.fid04.edit(1).dlina = awkward;
    tables.fid04.edit(2).tg = 1.0 / 3;
    tables.fid04.edit(3).tip_lin = 0;   // as the navigator adds a line, and kinds 2 and 3 never show it
    tables.uch_04.edit(1).tip_nagr = 0; // as the diagram draws a section; it counts as weights
    // Writes the awkward values to the files first, so that the bytes read next already hold them
    // and any difference comes from the imports.
    folder.commit();
    const QByteArray lines = readFile(dir.filePath("fid04.dbf"));
    const QByteArray sections = readFile(dir.filePath("uch_04.dbf"));

    xexp04(context, object);
    ASSERT_TRUE(ximp04(context, object));
    xexpu04(context, object);
    ASSERT_TRUE(ximpu04(context, object));
    folder.commit();
    EXPECT_TRUE(readFile(dir.filePath("fid04.dbf")) == lines);
    EXPECT_TRUE(readFile(dir.filePath("uch_04.dbf")) == sections);
    EXPECT_THAT(user.messages, testing::IsEmpty());
}

TEST_F(Exchange, AWorkbookWithoutFollowingAddressesIsImported) {
    xexpf(context, object);
    editWorkbook(file("-фидера"), {{"F2", "Северный"}, {"L2", 321.5}});
    // Cells without an address take their place from the cell before them, so the edited name and
    // energy must still land in columns F and L.
    dropFollowingAddresses(file("-фидера"));
    ASSERT_TRUE(ximpf(context, object));
    EXPECT_EQ(std::tuple(tables.fider[1].name, tables.fider[1].enerp), std::tuple("Северный", 321.5));
}

} // namespace
} // namespace tiz::tiz10
