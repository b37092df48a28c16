/*
 * Takes a table through its whole life: editing, marking, packing, looking up by key, committing,
 * rolling back and reading again from the disk. The fixture commits three sample tables and opens
 * them; reopening destroys that object and builds a new one, so that later reads come from the
 * files. Further tests carry rows by column name to other row types and files, and in from CSV.
 */
#include "platform/base/files.h"
#include "platform/tables/csv.h"
#include "platform/tables/loose_table.h"
#include "platform/tables/sample_tables.h"
#include "support/faults.h"

#include <cmath>

namespace tiz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableTest : public testing::Test {
protected:
    TableTest() {
        createSampleTables(place);
        tables.emplace(place);
    }

    Table<Item>& table() { return tables->first; }
    // References to the table or to its rows taken before this call dangle after it.
    void commitAndReopen() {
        tables->folder.commit();
        tables.reset();
        tables.emplace(place);
    }

    TempFolder place;
    std::optional<SampleTables> tables;
};

TEST_F(TableTest, EveryTypeSurvivesARestartExactly) {
    // 0.1 + 0.2 is 0.30000000000000004 and needs 17 digits, the no-break space at the end must not
    // be taken for padding, and code 0 differs from the initial 77.
    const Item row{{-2'000'000'000, 7}, " Шахта\u00A0", 0.1 + 0.2, true, {{2024, 2, 29}, {23, 59, 58}}, 0};
    const RowId id = table().append(row);
    commitAndReopen();
    EXPECT_EQ(table()[id], row);
}

TEST_F(TableTest, ACommitCutsALongTextInMemoryAsOnTheDisk) {
    // The column holds 12 characters. The cut leaves "12345678901 ", whose trailing blank is lost
    // as padding, so 11 remain.
    table().edit(1).name = "12345678901 3456";
    tables->folder.commit();
    EXPECT_EQ(table()[1].name, "12345678901");
}

TEST_F(TableTest, MarkedRowsKeepTheirIdsUntilPacked) {
    table().remove({1, 2});
    EXPECT_EQ(table().append(item("d")), 4);
    commitAndReopen();
    EXPECT_THAT(table().ids(), ElementsAre(3, 4));

    // Recalling 2 leaves b, c and d. Packing drops record 1 and renumbers the rest, so edit(2) now
    // meets "c" and id 4 no longer exists.
    table().recall(2);
    table().pack();
    table().edit(2).name = "C";
    commitAndReopen();
    EXPECT_THAT(namesOf(table()), ElementsAre("b", "C", "d"));
    EXPECT_EQ(table().recordCount(), 3);
    EXPECT_EQ(faultKindOf([&] { table()[4]; }), Fault::Kind::MissingRow);
}

TEST_F(TableTest, TheIndexFollowsEveryKindOfChange) {
    table().replaceAll({item("a", 2, 9), item("b", 1, 1), item("c", 2, 3), item("d", 3, 1)});
    // The ids come in the order of the records, not of the feeders: row 1 has feeder 9 and row 3
    // has feeder 3.
    EXPECT_THAT(table().under({2}), ElementsAre(1, 3));
    tables->folder.commit();

    table().edit(2).district = 2;
    table().remove(1);
    table().append(item("e", 2, 3));
    EXPECT_THAT(table().under({2}), ElementsAre(2, 3, 5));
    EXPECT_THAT(table().under({1}), IsEmpty());
    // Rows 3 and 5 share this key; the first is found. Once row 1 is packed away they become 2 and
    // 4.
    EXPECT_EQ(table().find({2, 3}), 3);

    table().pack();
    EXPECT_THAT(table().under({2, 3}), ElementsAre(2, 4));
    tables->folder.rollback();
    EXPECT_THAT(table().under({2}), ElementsAre(1, 3));
}

TEST_F(TableTest, ARollbackRestoresRowsInPlace) {
    const Item& second = table()[2];
    table().edit(2).length = 5;
    table().remove(1);
    table().append(item("d"));
    tables->second.clear();
    tables->folder.rollback();

    // The old values must return to the same row object, or references held across a rollback
    // would dangle.
    EXPECT_EQ(&second, &table()[2]);
    EXPECT_EQ(second, item("b"));
    EXPECT_THAT(namesOf(table()), ElementsAre("a", "b", "c"));
    EXPECT_EQ(tables->second.count(), 3);
}

TEST_F(TableTest, ANumberThatIsNotFiniteIsAnOverflowAndNothingIsWritten) {
    const auto before = filesOf(place.path());
    // This row is valid, yet must not reach the disk when the third table fails: a commit is
    // refused for the whole folder.
    table().append(item("d"));
    tables->third.edit(1).length = std::nan("");
    EXPECT_EQ(faultKindOf([&] { tables->folder.commit(); }), Fault::Kind::Overflow);
    EXPECT_EQ(filesOf(place.path()), before);
}

/// A table of fewer columns than `Item`, but with its keys.
struct Narrow {
    int district = 1, feeder = 1;
    double code = 0;
    QString name;
    int other = 5;

    void declare(Columns& list) const {
        COLUMNS(list, district, feeder, code, other);
        TEXT_COLUMNS(list, 3, name);
    }
};

TEST_F(TableTest, RowsMoveBetweenKindsAndFilesByColumnName) {
    const Narrow narrow = convertRow<Narrow>(item("Провод"));
    // `code` turns from int to double, the name is cut to 3 characters, and `other`, which Item
    // lacks, keeps its initial 5.
    EXPECT_EQ(std::tuple(narrow.code, narrow.name, narrow.other), std::tuple(77.0, QString("Про"), 5));

    table().remove(2);
    replaceFile(place.filePath("Set.UZ6"), table().liveCopy());
    EXPECT_THAT(readRows<Narrow>(place.filePath("set.uz6")),
                ElementsAre(testing::Field(&Narrow::name, "a"), testing::Field(&Narrow::name, "c")));
}

TEST_F(TableTest, AMissingColumnReadsAsItsInitialValueAndIsAddedWhenNeeded) {
    // Replaced before the first use of table(), so the edit below works on the rows of the new
    // file.
    replaceFile(place.filePath("first.dbf"),
                tableFileOf<Narrow>({{.code = 1, .name = "x"}, {.code = 2, .name = "y"}}));
    table().edit(1).name = "z";
    table().addField("cable");
    commitAndReopen();
    EXPECT_THAT(table().fieldNames(), ElementsAre("DISTRICT", "FEEDER", "CODE", "OTHER", "NAME", "CABLE"));

    // A length other than 0 needs a column, which the commit puts at the end. `changed` still has
    // its initial value and gets none.
    table().edit(2).length = 2.5;
    commitAndReopen();
    EXPECT_THAT(table().fieldNames(),
                ElementsAre("DISTRICT", "FEEDER", "CODE", "OTHER", "NAME", "CABLE", "LENGTH"));
    EXPECT_EQ(std::tuple(table()[1].name, table()[2].length, table()[2].code),
              std::tuple(QString("z"), 2.5, 2));
}

TEST_F(TableTest, CsvKeepsBlanksAndQuotesAndRefusesUnknownColumns) {
    const QString path = place.filePath("rows.csv");
    // Within quotes the leading blank and the comma are kept, and a doubled quote stands for one.
    // The empty code gives the initial 77; the keys, not named in the header, stay 0.
    replaceFile(path, "name,length,code\r\n\" a,\"\"b\"\"\",1.5,\r\n");
    appendCsv(table(), path);
    EXPECT_EQ(table()[4], (Item{{}, " a,\"b\"", 1.5}));

    replaceFile(path, "name,lenght\n");
    EXPECT_EQ(faultKindOf([&] { appendCsv(table(), path); }), Fault::Kind::DamagedFile);
}

} // namespace
} // namespace tiz
