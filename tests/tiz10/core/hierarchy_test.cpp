/*
 * Tests the operations on the object hierarchy straight on the tables, without windows: building
 * the tree, adding, deleting, copying, moving, adding schemes and cleaning up. An object is
 * identified by its chain of numbers from enterprise to line, and most checks compare the chains
 * left in a table, in stored order, with the expected ones. Both the order and the numbers matter,
 * since they show whether rows were renumbered in place, appended or regrouped. Unless a test
 * prepares another answer, questions are answered with yes.
 */
#include "tiz10/core/hierarchy/clean_up.h"
#include "tiz10/core/hierarchy/copy_buffer.h"
#include "tiz10/core/hierarchy/object_commands.h"
#include "tiz10/core/hierarchy/object_table.h"
#include "tiz10/core/hierarchy/object_tree.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The keys of the live rows in stored order: "1.1 1.2".
QString keysOf(const TableBase& table) {
    QStringList keys;
    for (RowId id : table.ids()) {
        QStringList numbers;
        for (int number : keyOf(table, id))
            numbers << QString::number(number);
        keys << numbers.join('.');
    }
    return keys.join(' ');
}

/// Enterprise 1 holds one object of each level, with schemes and archives; enterprise 2 holds three
/// districts.
struct Hierarchy : testing::Test, TestFolder {
    Hierarchy() {
        addFeeder(tables, addCentre(tables, addDistrict(tables)), {wire(0, 1), transformer(1, 2)});
        addLine(tables, feeder, {span(0, 1)}, [](Line04& line) { line.nyzlk = 2; });
        add(tables.uch_uzf, feeder);
        add(tables.uch_u04, line);
        for (const KeyChain& object : {district, centre, feeder})
            add(tables.arx_pot, object);
        add(tables.arx_zp, feeder);
        add(tables.pes, {2});
        for (int i = 0; i < 3; ++i)
            addDistrict(tables, {2});
    }

    template <class Row>
    void add(Table<Row>& table, const KeyChain& key) {
        // The row is appended blank and gets its key afterwards, with no check for a parent or a
        // repeat; that is how the tests make orphans.
        setKey(table.edit(table.append({})), key);
    }
    ObjectPath at(const KeyChain& key) { return pathOf(tables, key); }
    // ASSERT_TRUE leaves this helper but not the calling test, which would go on with the buffer
    // as it was.
    void copy(const KeyChain& key) { ASSERT_TRUE(buffer.copy(tables, at(key))); }

    const KeyChain district{1, 1}, centre{1, 1, 1}, feeder{1, 1, 1, 1}, line{1, 1, 1, 1, 1};
    CopyBuffer buffer{context};
};

TEST_F(Hierarchy, TheTreeDeletesOrphansAndRepeatsButNoEnterprise) {
    add(tables.pes, {1});
    add(tables.fider, feeder);
    // Enterprise 7 does not exist, so this adds a whole orphan branch down to the line.
    addLine(tables, addFeeder(tables, addCentre(tables, addDistrict(tables, {7}))));

    // Two enterprises, four districts, one centre and one feeder make 8. The repeated row of
    // enterprise 1 stays in its table but gets no node of its own.
    EXPECT_EQ(buildtreeview(tables, Level::Feeder).size(), 8u);
    EXPECT_EQ(keysOf(tables.pes), "1 2 1");
    EXPECT_EQ(keysOf(tables.zentr), "1.1.1");
    EXPECT_THAT(tables.fider.ids(), ElementsAre(1));
    EXPECT_EQ(tables.fid04.count(), 2) << "hidden lines are not examined";

    const ObjectTree tree = buildtreeview(tables, Level::Line);
    EXPECT_EQ(keysOf(tables.fid04), "1.1.1.1.1");
    // Case and outer blanks do not count, and of the matching districts the last, 2.3, is found.
    // The text must stand at the beginning of a name, so "эс" finds nothing.
    EXPECT_EQ(findByName(tree, " рэс ")->key, (KeyChain{2, 3}));
    EXPECT_EQ(findByName(tree, "")->key, line);
    EXPECT_EQ(findByName(tree, "эс"), nullptr);
}

TEST_F(Hierarchy, NewObjectsGetTheNextNumberAndTheirDefaults) {
    EXPECT_EQ(addChild(context, at(district)), (KeyChain{1, 1, 2}));
    EXPECT_EQ(addSibling(context, at(feeder)), (KeyChain{1, 1, 1, 2}));
    addChild(context, at(feeder));
    addSibling(context, at(line));

    EXPECT_EQ(user.questions[0], "Создать новый ЦП для РЭС РЭС 1?");
    EXPECT_EQ(std::tuple(tables.zentr[2].umin, tables.zentr[2].tip_graph, tables.fider[2].k_zapol),
              std::tuple(10, 1, 0.8));
    const auto summary = [](const Line04& row) { return std::tuple(row.npp, row.nfd04, row.nazv, row.tg); };
    EXPECT_EQ(summary(tables.fid04[2]), std::tuple(2, 2, "Новая", 0.6));
    // Both lines were added under the same feeder, yet a line added as a sibling gets another name
    // and tg than one added as a child.
    EXPECT_EQ(summary(tables.fid04[3]), std::tuple(3, 3, "Новый", 0.5));

    // The next number is one above the highest left, so 3 is given out again once 2.3 is gone.
    deleteObject(context, at({2, 3}));
    EXPECT_EQ(addChild(context, at({2})), (KeyChain{2, 3}));
}

TEST_F(Hierarchy, DeletingTakesEverythingInTheObjectAndNothingAbove) {
    // The one No makes the first deletion return false; the second call gets yes.
    user.answers = {Answer::No};
    EXPECT_FALSE(deleteObject(context, at(feeder)));

    deleteObject(context, at(feeder));
    EXPECT_EQ(user.questions.last(), "Удалить фидер \"Фидер 1\" и все присоединенные линии 0.4кВ ?");
    forEachNetworkTable(tables, Level::Feeder, [](const TableBase& table) { EXPECT_EQ(keysOf(table), ""); });
    EXPECT_EQ(keysOf(tables.arx_pot), "1.1.0.0 1.1.1.0");
    // The feeder's row in arx_zp outlives the feeder and goes with the centre below, unlike its
    // row in arx_pot, which is gone at once.
    EXPECT_EQ(tables.arx_zp.count(), 1);

    deleteObject(context, at(centre));
    EXPECT_EQ(keysOf(tables.arx_pot), "1.1.0.0");
    EXPECT_EQ(tables.arx_zp.count(), 0);
    EXPECT_EQ(addChild(context, at(district)), centre)
        << "which would have found the archive of the deleted one";
}

TEST_F(Hierarchy, AnEnterpriseCanBeAddedAfterTheLastOneIsGone) {
    // An empty path is refused while there are enterprises to choose from and accepted when none
    // is left.
    EXPECT_FALSE(addSibling(context, {}));
    EXPECT_THAT(user.messages, ElementsAre("Не выбран объект для добавления!"));
    deleteObject(context, at({1}));
    deleteObject(context, at({2}));
    EXPECT_EQ(addSibling(context, {}), KeyChain{1});
    EXPECT_EQ(user.questions.last(), "Создать новый ПЭС ?");
}

TEST_F(Hierarchy, PastesGetTheNextNumbersAtEveryLevel) {
    for (const KeyChain& object : {line, centre}) {
        copy(object);
        // The target is an object of the copied level; the copy becomes its sibling. The centre,
        // copied second, therefore brings both lines along.
        buffer.paste(at(object));
    }
    EXPECT_EQ(keysOf(tables.uch_u04), "1.1.1.1.1 1.1.1.1.2 1.1.2.1.1 1.1.2.1.2");
    EXPECT_EQ(tables.fid04[2].nfd04, 2);
    EXPECT_EQ(tables.arx_pot.count(), 3) << "a centre brings no archive";

    copy(district);
    // The source is deleted before the paste, so the buffer must hold the rows themselves and not
    // refer to the tables.
    deleteObject(context, at(district));
    buffer.paste(at({2, 1}));
    EXPECT_EQ(keysOf(tables.arx_pot), "2.4.0.0 2.4.1.0 2.4.1.1");

    copy({2});
    buffer.paste(at({1}));
    buffer.paste(at({1}));
    // Pasting an enterprise adds its districts to the target instead of making a new enterprise:
    // 1.1 to 1.4 the first time, 1.5 to 1.8 the second.
    EXPECT_EQ(keysOf(tables.res), "2.1 2.2 2.3 2.4 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8");
    EXPECT_EQ(keysOf(tables.pes), "1 2");

    EXPECT_FALSE(buffer.paste(at({2, 1})));
    EXPECT_THAT(user.messages, ElementsAre("Cкопированная информация должна вставляться на уровне ПЭС!"));
}

TEST_F(Hierarchy, MoveTakesTheCopiedDistrictWithBothArchivesEvenAfterAPaste) {
    copy(district);
    buffer.paste(at({2, 1}));
    buffer.move(at({2, 1}));
    // The paste took 2.4, so the move gets 2.5. The moved row keeps its place at the front and
    // just changes its key; the archive arx_zp goes with the move but not with the paste.
    EXPECT_EQ(keysOf(tables.fider), "2.5.1.1 2.4.1.1");
    EXPECT_EQ(keysOf(tables.arx_zp), "2.5.1.1");

    addDistrict(tables); // takes the number that has become free
    // Key 1.1 exists again but is another district; the buffer must not move it in place of the
    // one already moved.
    EXPECT_FALSE(buffer.move(at({2, 1})));
    EXPECT_EQ(tables.res.under({1}).size(), 1u);

    copy({2});
    buffer.move(at({1}));
    // The five districts of enterprise 2 follow the 1.1 just added: 2.1 to 2.5 become 1.2 to 1.6.
    // The row that was 2.5 stands first in the table, hence 1.6 at the front.
    EXPECT_EQ(keysOf(tables.res), "1.6 1.2 1.3 1.4 1.5 1.1");
}

TEST_F(Hierarchy, NumbersBeyondTheKeyRangesAreRefused) {
    // The three districts of enterprise 2 would need 998, 999 and 1000. The last is out of range,
    // so none of them is taken over; likewise no enterprise can follow 99.
    add(tables.res, {1, 997});
    copy({2});
    EXPECT_FALSE(buffer.paste(at({1})));
    EXPECT_FALSE(buffer.move(at({1})));
    add(tables.pes, {99});
    EXPECT_FALSE(addSibling(context, at({1})));

    EXPECT_EQ(user.messages.size(), 3);
    EXPECT_EQ(keysOf(tables.res), "1.1 2.1 2.2 2.3 1.997");
}

TEST_F(Hierarchy, AnAddedSchemeIsShiftedFurtherEachTimeAndLeavesTheBufferAsCopied) {
    copy(feeder);
    buffer.addScheme(at(feeder), [] { return 1000; });
    // The shift adds up: the copy's nodes start at 1000 the first time and at 2000 the second. The
    // paste after that starts at 0 again, so the buffer itself was not shifted.
    buffer.addScheme(at(feeder), [] { return 1000; });
    buffer.paste(at(feeder));

    std::vector<int> starts, substations;
    for (const FeederSection& section : tables.uch_fid)
        starts.push_back(section.nyzln);
    for (const Line04& row : tables.fid04)
        substations.push_back(row.nyzlk);
    EXPECT_THAT(starts, ElementsAre(0, 1, 1000, 1001, 2000, 2001, 0, 1));
    EXPECT_THAT(substations, ElementsAre(2, 1002, 2002, 2));
    EXPECT_EQ(keysOf(tables.fid04), "1.1.1.1.1 1.1.1.1.2 1.1.1.1.3 1.1.1.2.1");
    // Adding a scheme changes the feeder's network, and its result code is set to match.
    EXPECT_EQ(tables.fider[1].kod_ur, ResultCode::FaultyData);
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Hierarchy, CleanUpDropsOrphansAndRegroupsTheRest) {
    const KeyChain second = addFeeder(tables, centre, {wire(0, 1)});
    add(tables.uch_fid, feeder);
    add(tables.pes, {1});
    addDistrict(tables);
    add(tables.fider, {1, 1, 1, 0});
    add(tables.uch_fid, {1, 1, 1, 0});
    add(tables.uch_04, childOf(second, 1));
    addLine(tables, addFeeder(tables, addCentre(tables, addDistrict(tables, {7})), {wire(0, 1)}),
            {span(0, 1)});
    add(tables.arx_pot, {7, 1});

    clean_db(context);

    // Read again from the files, so the checks cover what was written and not what is in memory.
    Folder reread(dir.path(), Folder::Access::ReadOnly);
    const Tables stored(reread);
    EXPECT_EQ(keysOf(stored.res), "1.1 1.2 2.1 2.2 2.3");
    EXPECT_EQ(keysOf(stored.uch_fid), "1.1.1.1 1.1.1.1 1.1.1.1 1.1.1.2");
    EXPECT_EQ(keysOf(stored.uch_04), "1.1.1.1.1");
    // The three archives of the fixture and the one under the missing enterprise 7: the clean-up
    // leaves orphans in this table alone.
    EXPECT_EQ(stored.arx_pot.count(), 4);
}

} // namespace
} // namespace tiz::tiz10
