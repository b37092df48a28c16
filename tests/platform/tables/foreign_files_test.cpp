/*
 * Checks table files exchanged with other programs. Tables written here must be readable by the
 * Python libraries dbfread and dbf, and tables made by dbf must be readable and changeable here
 * without losing their own layout. The later tests hand damaged bytes to the reader through a
 * fixture that overwrites the file, reads it and checks that reading left it unaltered. Changes go
 * through SampleTables and reach the file at the commit, so the file is examined from outside only
 * after that.
 */
#include "platform/base/files.h"
#include "platform/tables/sample_tables.h"
#include "support/faults.h"
#include "support/header_edit.h"
#include "support/python.h"

#include <random>

namespace tiz {
namespace {

using testing::AllOf;

// Prints a line for each live row. Columns whose names begin with an underscore are left out, such
// as _NullFlags, which Visual FoxPro tables keep for nullable fields. dbfread would raise an error
// for an absent memo file if not told to ignore it.
QString readWithDbfread(const QString& path) {
    return runPython(R"(
import dbfread
for row in dbfread.DBF(sys.argv[1], ignore_missing_memofile=True):
    print(*(value for name, value in row.items() if not name.startswith('_')), sep='|'))",
                     {path});
}

TEST(ForeignFiles, AnOutsideReaderReadsOurTable) {
    const TempFolder place;
    createSampleTables(place);
    SampleTables tables(place);
    // Both rows are only marked as deleted. dbfread skips such records, so the output begins with
    // row 3, "c".
    tables.first.remove({1, 2});
    tables.first.append({{3, 4}, "Ёлка №1", -12.345678912, true, {{2024, 3, 1}, {9, 30}}});
    tables.folder.commit();

    EXPECT_EQ(readWithDbfread(place.filePath("first.dbf")),
              "1|1|c|0.0|False|None|77\n3|4|Ёлка №1|-12.345678912|True|2024-03-01 09:30:00|77");
}

// The layout disagrees with Item in order, widths and types, has a column `extra` that Item lacks
// and has no `cable`. Columns must therefore be matched by name, and the foreign one must survive
// a rewrite. The parameter is the code page of the Cyrillic text.
class ForeignTable : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        runPython(R"(
import dbf, datetime
fields = 'length N(5,2); extra C(5); name C(6); feeder I; district N(2,0); changed D; code N(2,0) NULL'
table = dbf.Table(sys.argv[1], fields, dbf_type='vfp', codepage=sys.argv[2])
table.open(dbf.READ_WRITE)
table.append((1.25, 'чужое', 'Шахта', 5, 1, datetime.date(2023, 5, 6), dbf.Null))
table.append((2.5, 'тоже', 'Село', 6, 1, None, 4))
table.close())",
                  {path, GetParam()});
    }

    TempFolder place;
    // Initialised from `place`, which must stay declared above it. The upper-case name must be
    // found although SampleTables asks for "first".
    QString path = place.filePath("FIRST.DBF");
};

TEST_P(ForeignTable, IsUpdatedInItsOwnLayout) {
    {
        SampleTables tables(place);
        // `cable` has no column and reads as its initial false; the NULL in `code` reads as 0, not
        // as the initial 77.
        EXPECT_EQ(tables.first[1], (Item{{1, 5}, "Шахта", 1.25, false, QDate(2023, 5, 6).startOfDay(), 0}));
        // N(5,2) keeps two decimals, so 1.005 is written as 1.01, although the nearest double lies
        // slightly below 1.005.
        tables.first.edit(1).length = 1.005;
        tables.first.edit(1).code = 9;
        tables.first.remove(2);
        tables.first.pack();
        // Values are fitted to the columns of the file: the name is cut to 6 characters, and
        // 123.456 gives up a decimal, because 123.46 needs 6 places and the column has 5. That
        // leaves 123.5.
        tables.first.append({{2, 7}, "Подстанция", 123.456});
        tables.folder.commit();
    }
    EXPECT_EQ(readWithDbfread(path), "1.01|чужое|Шахта|5|1|2023-05-06|9\n123.5||Подста|7|2|None|77");
    EXPECT_EQ(SampleTables(place).first[1].code, 9);
}

TEST_P(ForeignTable, RefusesANumberThatDoesNotFit) {
    SampleTables tables(place);
    // `district` is N(2,0): 100 needs three places and has no decimals to give up, so the commit
    // must fail rather than store another number.
    tables.first.edit(1).district = 100;
    EXPECT_EQ(faultKindOf([&] { tables.folder.commit(); }), Fault::Kind::Overflow);
}

INSTANTIATE_TEST_SUITE_P(CodePages, ForeignTable, testing::Values("cp1251", "cp866"));

// These files have no columns for `length` and `changed`; values other than the initial ones make
// the commit add both. The appended row shows them unset, as 0.0 and None. The memo text must
// still be reachable from the changed table.
TEST(ForeignFiles, AColumnAddedToAnyDialectIsReadByTheToolThatWroteIt) {
    for (const char* dialect : {"db3", "fp", "vfp"}) {
        const TempFolder place;
        const QString path = place.filePath("first.dbf");
        runPython(R"(
import dbf
fields = 'district N(2,0); feeder N(3,0); name C(6); remark M; code N(2,0)'
fields += ' NULL' if sys.argv[2] == 'vfp' else ''
with dbf.Table(sys.argv[1], fields, dbf_type=sys.argv[2], codepage='cp1251') as table:
    table.append((1, 1, 'Шахта', 'заметка', 4)))",
                  {path, dialect});
        SampleTables tables(place);
        tables.first.edit(1).length = 0.125;
        tables.first.edit(1).changed = QDate(2024, 3, 1).startOfDay();
        tables.first.append(item("Село"));
        tables.folder.commit();

        EXPECT_EQ(runPython(R"(
import dbf
with dbf.Table(sys.argv[1]) as table:
    print(*(f'{r.name.strip()}|{r.remark}|{r.code}|{r.length}|{str(r.changed)[:10]}' for r in table)))",
                            {path}),
                  "Шахта|заметка|4|0.125|2024-03-01 Село||77|0.0|None")
            << dialect;
    }
}

class DamagedTable : public testing::Test {
protected:
    DamagedTable() { createSampleTables(place); }

    /// Reads the table from these bytes, which must stay as they are.
    std::optional<Fault> open(const QByteArray& bytes) {
        // Opening for writing empties the file, so nothing of the former bytes remains. The file
        // object is still open while the table is read, hence the flush.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush());
        SampleTables tables(place, Disk::system(), Folder::Access::ReadOnly);
        std::optional<Fault> fault = faultOf([&] { tables.first.liveCopy(); });
        EXPECT_EQ(readFile(path), bytes);
        return fault;
    }

    /// The bytes of the sound table once its first row has been changed.
    QByteArray withFirstRow(const std::function<void(Item&)>& change) {
        SampleTables tables(place);
        change(tables.first.edit(1));
        tables.folder.commit();
        return readFile(path);
    }

    TempFolder place;
    QString path = place.filePath("first.dbf");
};

TEST_F(DamagedTable, EveryTruncationIsReportedWithTheFileName) {
    const QByteArray sound = readFile(path);
    // Runs from the empty file to two bytes short of the whole, since losing the end mark alone is
    // accepted.
    for (int size = 0; size < sound.size() - 1; ++size) { // the last byte is an optional end mark
        const std::optional<Fault> fault = open(sound.left(size));
        ASSERT_TRUE(fault) << size;
        EXPECT_THAT(fault->message(), HasText("first.dbf"));
    }
}

// As a crashed append of another program leaves a table: the next change would cut the records off. The
// message says what follows them.
TEST_F(DamagedTable, RecordsBeyondTheCountOfTheHeaderAreRefusedAndNeverWritten) {
    const QByteArray sound = readFile(path); // three records and the end mark
    const HeaderEdit header(sound);
    const QByteArray withoutMark = sound.chopped(1);
    // Only complete records are counted as records. " x" begins with a blank, like a live record,
    // but is too short for one; an end mark behind it does not add to the 2 surplus bytes. Behind
    // an end mark even 40 bytes are reported as bytes.
    const std::pair<QByteArray, const char*> cases[] = {
        {header.recounted(0), "записей больше, чем указано в заголовке: в файле 3, в заголовке 0"},
        {header.recounted(2), "записей больше, чем указано в заголовке: в файле 3, в заголовке 2"},
        {sound + '\x1A', "после метки конца таблицы лишние байты: 1"},
        {sound + sound.right(40), "после метки конца таблицы лишние байты: 40"},
        {withoutMark + 'x', "после записей лишние байты, которые не составляют записи: 1"},
        {withoutMark + " x", "после записей лишние байты, которые не составляют записи: 2"},
        {withoutMark + " x\x1A", "после записей лишние байты, которые не составляют записи: 2"}};
    for (const auto& [bytes, what] : cases) {
        const std::optional<Fault> fault = open(bytes);
        ASSERT_TRUE(fault) << what;
        EXPECT_EQ(fault->kind(), Fault::Kind::DamagedFile) << what;
        EXPECT_EQ(fault->message(), "Файл " + shownPath(path) + " поврежден: " + what);

        // Write access must meet the same refusal. Whether the append or the commit raises it, the
        // file keeps its surplus bytes.
        SampleTables tables(place);
        EXPECT_TRUE(faultOf([&] {
            tables.first.append(item("d"));
            tables.folder.commit();
        }));
        EXPECT_EQ(readFile(path), bytes) << what;
    }
    EXPECT_FALSE(open(withoutMark));
    EXPECT_EQ(SampleTables(place).first.count(), 3);
}

// A key read as blank would orphan its row, so a file must give the keys in number fields of their own.
TEST_F(DamagedTable, AKeyColumnMissingTwiceOrOfAnotherKindIsRefusedByName) {
    // Feeder 12 takes two digits, which matters for the case that narrows the column to one place:
    // an unreadable key is a fault, where an ordinary column would give 0.
    const HeaderEdit sound(withFirstRow([](Item& row) { row.feeder = 12; }));
    const int feeder = sound.indexOf("FEEDER");
    using enum Fault::Kind;
    struct Case {
        QByteArray bytes;
        Fault::Kind kind;
        const char* reason;
    };
    // Names are compared without regard to case or trailing blanks: "feeder" clashes with FEEDER,
    // and "Name " with NAME. A doubled name is refused even where it is no key.
    const Case cases[] = {
        {sound.renamed(feeder, "FEEDEX"), WrongStructure, "нет поля FEEDER"},
        {sound.removed(feeder), WrongStructure, "нет поля FEEDER"},
        {sound.renamed(sound.indexOf("NAME"), "feeder"), WrongStructure, "поле FEEDER записано дважды"},
        {sound.renamed(sound.indexOf("CODE"), "Name "), WrongStructure, "поле NAME записано дважды"},
        {sound.retyped(feeder, 'C'), WrongStructure, "поле FEEDER неподходящего типа"},
        {sound.retyped(feeder, 'L'), WrongStructure, "поле FEEDER неподходящего типа"},
        {sound.resized(feeder, 1), DamagedFile, "в поле FEEDER записано не число"},
    };
    for (const auto& [bytes, kind, reason] : cases) {
        const std::optional<Fault> fault = open(bytes);
        ASSERT_TRUE(fault) << reason;
        EXPECT_EQ(fault->kind(), kind);
        EXPECT_THAT(fault->message(), AllOf(HasText("first.dbf"), HasText(reason)));
    }
}

TEST_F(DamagedTable, AnOrdinaryColumnMayBeMissingOrOfAnotherKind) {
    const HeaderEdit sound(withFirstRow([](Item& row) { row.code = 123; }));
    const int code = sound.indexOf("CODE");
    // There are two fallbacks: an absent column gives the initial 77, while 123 in a column
    // narrowed to two places gives 0. Columns of the types C and F are still parsed and give 123.
    const int initial = Item{}.code, overflowed = 0;
    const std::pair<QByteArray, int> cases[] = {{sound.renamed(code, "CODX"), initial},
                                                {sound.removed(code), initial},
                                                {sound.resized(code, 2), overflowed},
                                                {sound.retyped(code, 'C'), 123},
                                                {sound.retyped(code, 'F'), 123}};
    for (const auto& [bytes, read] : cases) {
        EXPECT_FALSE(open(bytes));
        const Item first = SampleTables(place, Disk::system(), Folder::Access::ReadOnly).first[1];
        EXPECT_EQ(std::pair(first.feeder, first.code), std::pair(1, read));
    }
}

TEST_F(DamagedTable, GarbledBytesAreReadOrReported) {
    const QByteArray sound = readFile(path);
    // The fixed seed repeats the same 2000 rounds on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    int reported = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray garbled = sound;
        for (int i = 0; i < 3; ++i)
            garbled[random() % garbled.size()] = static_cast<char>(random());
        // Either outcome is accepted for a single round, as a changed byte may still be valid
        // data; open() checks that the file stays unaltered.
        reported += open(garbled).has_value();
    }
    EXPECT_GT(reported, 0);
}

} // namespace
} // namespace tiz
