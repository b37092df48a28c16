/*
 * Checks how a network with its archive and catalogues is saved as a set of sibling files, loaded
 * into another working folder, or taken over from a second folder. The fixture works with two of
 * them: its inherited folder receives the data, while demo is the source whose set a.U is saved
 * before a test starts. File choices are queued in user.choices, and messages and statuses are
 * collected for comparison. Tests of a refused load compare the folder's files before and after
 * it, with a commit in between so that changes still in memory would show.
 */
#include "platform/base/files.h"
#include "platform/tables/loose_table.h"
#include "support/header_edit.h"
#include "support/troubled_disk.h"
#include "tizoc/core/exchange/cards.h"
#include "tizoc/core/exchange/data_set.h"
#include "tizoc/core/exchange/transfers.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/core/network.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/settings.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

#include "gmock/gmock.h"
#include <QDir>

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A starter folder, and the demo saved as a set elsewhere.
struct DataSet : testing::Test, TestFolder {
    // Makes the source recognisable: a catalogue row that the starter folder lacks, one archive
    // row, and branch 1 removed. The members demo and sets are constructed before this body runs,
    // so it can use them.
    DataSet() {
        demo.tables.kat_tr.replaceAll({{.name = "Особый", .unom = "110"}});
        demo.tables.arx_pot.appendBlank();
        demo.tables.vtv.remove(1);
        demo.folder.commit();
        demo.user.choices = {file("a.U")};
        saveDataSet(demo.context);
    }

    QString file(const QString& name) const { return sets.filePath(name); }

    // Queues the choice and loads it into the inherited folder. The result is false for a refused
    // set, but also when a member is missing and the others were loaded, so false does not mean
    // that nothing changed.
    bool load(DataSetPart part, const QString& name = "a.U") {
        user.choices = {file(name)};
        return loadDataSet(context, part);
    }

    TestFolder demo{FolderContent::Demo};
    TempFolder sets;
};

TEST_F(DataSet, OnlyTheFullLoadBringsArchiveAndCatalogues) {
    EXPECT_TRUE(load(DataSetPart::Network));
    EXPECT_TRUE(tables.uzl.rows() == demo.tables.uzl.rows());
    EXPECT_EQ(tables.tmpvtv.count(), demo.tables.vtv.count());
    // The constructor removed the demo's branch 1, yet the first loaded branch must have npl 1.
    EXPECT_EQ(tables.vtv[1].npl, 1);
    EXPECT_EQ(context.options.pcenergo, demo.context.options.pcenergo);
    EXPECT_EQ(context.scheme.utable, file("a.U"));
    EXPECT_TRUE(tables.arx_pot.isEmpty());
    EXPECT_GT(tables.kat_tr.count(), 1);

    load(DataSetPart::Everything);
    EXPECT_EQ(tables.arx_pot.count(), 1);
    EXPECT_EQ(tables.kat_tr.count(), 1);
    EXPECT_THAT(user.statuses, IsEmpty());
}

TEST_F(DataSet, AMissingMemberKeepsItsTableAndAShortRegisterIsCompleted) {
    QFile::remove(file("a.v"));
    QFile::remove(file("a.ot"));
    replaceFile(file("a.oi"), tableFileOf(std::vector<Settings>()));
    replaceFile(file("a.n"), tableFileOf(demo.tables.name_r.rows(demo.tables.name_r.where(
                                 [](const RegisterRow& row) { return row.n_raion <= 150; }))));
    // The missing a.v makes the load return false, but the nodes are still taken and branch 1
    // stays the starter's own. The missing a.ot brings no status in this load.
    EXPECT_FALSE(load(DataSetPart::Network));
    EXPECT_THAT(user.statuses, ElementsAre("Отсутствует файл " + QDir::toNativeSeparators(file("a.v"))));
    EXPECT_EQ(tables.uzl.count(), demo.tables.uzl.count());
    EXPECT_EQ(tables.vtv[1].name_vet, "Новая");
    EXPECT_EQ(tables.comm_inf[settingsRecord].sxema, file("a.U"));
    EXPECT_EQ(tables.name_r.count(), 999);
    EXPECT_EQ(tables.name_r[999].n_raion, 999);
}

TEST_F(DataSet, ADeletedRegisterRecordDoesNotShiftTheLaterOnes) {
    demo.tables.name_r.remove(1);
    demo.user.choices = {file("a.U")};
    saveDataSet(demo.context);
    load(DataSetPart::Network);
    // Had the later records moved up after the removal, the marks would stand at 1, 98 and 998.
    EXPECT_THAT(markedDistricts(tables.name_r), ElementsAre(2, 99, 999));
}

TEST_F(DataSet, ABadSetIsReportedAndChangesNothing) {
    const auto before = filesOf(dir.path());
    load(DataSetPart::Network, "none.U");
    load(DataSetPart::Network, "a.v");
    replaceFile(file("a.k"), readFile(file("a.k")).left(100));
    load(DataSetPart::Network);
    folder.commit();
    ASSERT_EQ(user.messages.size(), 3);
    EXPECT_EQ(user.messages[0], "Такой файл не существует");
    EXPECT_TRUE(user.messages[1].contains("a.v") && user.messages[2].contains("a.k"));
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

/// As an earlier version left a set whose save was cut short, also beside a member that this load leaves.
TEST_F(DataSet, ASetLeftPartOldPartNewIsRefusedByItsNameAndChangesNothing) {
    const auto before = filesOf(dir.path());
    for (const char* leftover : {"a.k.~new", "a.tr.~old"}) {
        Disk::system().create(file(leftover), "an old member");
        user.messages.clear();
        EXPECT_FALSE(load(DataSetPart::Network));
        EXPECT_THAT(user.messages, ElementsAre("Файл " + QDir::toNativeSeparators(file("a.U")) +
                                               " поврежден: набор данных записан не до конца"));
        QFile::remove(file(leftover));
    }
    folder.commit();
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

TEST_F(DataSet, ASaveKilledBetweenTwoRenamesIsFinishedByTheNextLoad) {
    demo.tables.kat_tr.replaceAll({{.name = "Другой", .unom = "110"}}); // the seventh member
    constexpr int journalRenames = 2; // it appears, and it says that the drafts are complete
    constexpr int renamedMembers = 5;
    // The kill hits rename 2 + 5 + 1 = 8: five members are in place, and the new content of the
    // seventh is still a draft. The name read after the load therefore shows that the load
    // finished the save from the journal.
    TroubledDisk disk = TroubledDisk::atRename(Trouble::Kill, journalRenames + renamedMembers + 1);
    {
        const SubstitutedDisk substitute(disk);
        demo.user.choices = {file("a.U")};
        EXPECT_FALSE(survives([&] { saveDataSet(demo.context); }));
    }
    EXPECT_TRUE(load(DataSetPart::Everything));
    EXPECT_EQ(tables.kat_tr[1].name, "Другой");
    // The set consists of nine files; a journal or draft left behind would raise the count.
    EXPECT_EQ(filesOf(sets.path()).size(), 9u);
}

TEST_F(DataSet, ANegativeLengthOrCatalogueValueChangesNothingWhereANegativeRAndXAreTaken) {
    const RowId lineId = demo.tables.vtv.firstWhere(&Branch::isLine);
    const RowId wireId =
        demo.tables.kat_lines.firstWhere([](const Wire& wire) { return wire.unom == "110"; });
    // Both values stay negative in the sets saved below, so a load that objected to them would
    // give a different message from the one expected.
    Branch& line = demo.tables.vtv.edit(lineId);
    line.r_vet = -0.5;
    line.x_vet = -4;
    const QString ends = QString("%1 - %2").arg(line.nvn).arg(line.nvk);
    const QString wireName = demo.tables.kat_lines[wireId].name.trimmed();
    const struct {
        std::function<void(double)> spoil; ///< sets a value of the demo, whose own is 0
        QString set;
        DataSetPart part;
        QString member;
        QString message;
    } refused[]{
        {[&](double value) { demo.tables.vtv.edit(lineId).dlin1 = value * 10; }, "line.U",
         DataSetPart::Network, "line.v",
         " для ветви " + ends + " задано отрицательное значение: длина 2-го участка = -10"},
        {[&](double value) { demo.tables.kat_lines.edit(wireId).izol = value * 2.7; }, "wire.U",
         DataSetPart::Everything, "wire.pr",
         " для провода " + wireName +
             " (110 кВ) задано отрицательное значение: удельные потери в изоляции = -2.7"},
        {[&](double value) { demo.tables.kat_tr.edit(1).qx = value * 175; }, "transformer.U",
         DataSetPart::Everything, "transformer.tr",
         " для трансформатора Особый (110 кВ) задано отрицательное значение: реактивные потери холостого "
         "хода = -175"},
    };
    for (const auto& [spoil, set, part, member, message] : refused) {
        SCOPED_TRACE(message.toStdString());
        // The factor in the case scales the value: -1 gives a length of -10, an insulation loss of
        // -2.7 or a no-load loss of -175. spoil(0) restores the demo after the save, so the next
        // set holds one bad value and not two.
        spoil(-1);
        demo.user.choices = {file(set)};
        saveDataSet(demo.context);
        spoil(0);
        user.messages.clear();
        folder.commit();
        const auto before = filesOf(dir.path());
        EXPECT_FALSE(load(part, set));
        folder.commit();
        EXPECT_TRUE(filesOf(dir.path()) == before);
        EXPECT_THAT(user.messages, ElementsAre("В файле " + QDir::toNativeSeparators(file(member)) + message +
                                               ".\nДанные не изменены."));
    }

    EXPECT_TRUE(load(DataSetPart::Network, "transformer.U")) << "the catalogues are not loaded";
    const Branch& loaded = tables.vtv[tables.vtv.firstWhere(&Branch::isLine)];
    EXPECT_EQ(std::pair(loaded.r_vet, loaded.x_vet), std::pair(-0.5, -4.0));
}

TEST_F(DataSet, ABranchFileWithoutTheEndsOfItsBranchesChangesNothing) {
    const auto before = filesOf(dir.path());
    const HeaderEdit branches(readFile(file("a.v")));
    // The column is renamed in the header, so the file can still be read as a table and the
    // refusal has to come from the missing NVK.
    replaceFile(file("a.v"), branches.renamed(branches.indexOf("NVK"), "NVL"));
    load(DataSetPart::Network);
    folder.commit();
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].contains("a.v") && user.messages[0].contains("нет поля NVK"));
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

// The results of the last power flow stay in the folder when a set comes in, and so must the word on them.
TEST_F(DataSet, ASetLeavesTheFolderSayingHowItsLastPowerFlowEnded) {
    rememberFlowOutcome(demo.tables, FlowOutcome::Failed);
    demo.folder.commit();
    demo.user.choices = {file("failed.U")};
    saveDataSet(demo.context);
    // Makes sure that the set itself carries the failure, as kon 3; without that the check below
    // would pass with nothing to overwrite.
    ASSERT_EQ(readRows<Settings>(file("failed.oi")).at(0).kon, 3);

    EXPECT_TRUE(load(DataSetPart::Network, "failed.U"));
    EXPECT_EQ(lastFlowOutcome(tables), FlowOutcome::Done);
    rememberFlowOutcome(tables, FlowOutcome::Failed);
    // The reverse case: a.U was saved before the failure was noted in the demo, and the folder's
    // own Failed must outlast the load.
    EXPECT_TRUE(load(DataSetPart::Everything));
    EXPECT_EQ(lastFlowOutcome(tables), FlowOutcome::Failed);
}

TEST_F(DataSet, ANameEndingLikeACompanionDoesNotLoseTheNodes) {
    // Branches go to a member ending in .v, so a main file called net.V would coincide with it
    // where file names ignore case. The nodes are therefore expected in net.V.U.
    user.choices = {file("net.V")};
    saveDataSet(context);
    EXPECT_EQ(readRows<Node>(file("net.V.U")).size(), 2u);
}

TEST_F(DataSet, NoSetOrCardFileIsWrittenOverATableOfTheWorkingFolder) {
    // The upper-case name must be recognised as the table name_r.dbf, whatever the file system
    // makes of case.
    for (const char* table : {"vtv.dbf", "NAME_R.DBF"}) {
        user.choices = {dir.filePath(table)};
        saveDataSet(context);
    }
    user.choices = {dir.filePath("uzl.dbf")};
    save_cdu(context, currentNetwork(tables));

    EXPECT_EQ(user.messages.size(), 3);
    EXPECT_EQ(readRows<Branch>(dir.filePath("vtv.dbf")).size(), 1u);
    EXPECT_EQ(readRows<RegisterRow>(dir.filePath("name_r.dbf")).size(), 999u);
    EXPECT_EQ(readRows<Node>(dir.filePath("uzl.dbf")).size(), 2u);
    EXPECT_FALSE(QFile::exists(dir.filePath("vtv.dbv")));

    user.choices = {dir.filePath("set.dbf")};
    saveDataSet(context);
    EXPECT_EQ(user.messages.size(), 3) << "a new file of the folder is no table of it";
    EXPECT_TRUE(QFile::exists(dir.filePath("set.dbf")));
}

TEST_F(DataSet, TheDiagramIsTakenOverWhereNumbersAndEndsMatch) {
    // Nodes match by number: the demo has 102 but not 7. The branches try direction and parallels:
    // 102-101 runs against the demo's 101-102, which appears here twice.
    setNetwork({{loadNode(102), loadNode(7)}, {line(102, 101), line(101, 102, 3), line(101, 102)}});
    user.choices = {file("none.u"), file("a.u")};
    read_graf(context);
    EXPECT_THAT(user.statuses, IsEmpty());
    read_graf(context);
    EXPECT_THAT(user.statuses, ElementsAre("Cчитывание координат закончено."));
    EXPECT_EQ(node(102).poz_h, demo.node(102).poz_h);
    EXPECT_EQ(node(102).unom, 110);
    EXPECT_EQ(node(7).poz_h, 0);
    // The reversed branch keeps 0, so the ends must match in order, and of the two parallels the
    // first gets the position.
    EXPECT_THAT((std::array{tables.vtv[1].line_pol, tables.vtv[2].line_pol, tables.vtv[3].line_pol}),
                ElementsAre(0, 1, 0));
    EXPECT_EQ(tables.vtv[2].r_vet, 3);
}

TEST_F(DataSet, AnotherFolderReplacesTheArchiveAndAddsToTheCatalogues) {
    const int wires = tables.kat_lines.count();
    const int transformers = tables.kat_tr.count();
    tables.arx_pot.replaceAll(std::vector<MethodTotal>(3));
    // The calls of go_arx take these folders in turn. The first is the working folder itself in
    // another spelling, and it is refused.
    user.choices = {dir.path() + "/.", demo.dir.path(), sets.path()};
    go_arx(context);
    EXPECT_THAT(user.statuses, ElementsAre("Неверный путь"));

    go_arx(context);
    // The archive is replaced, three rows by one, while the catalogues are merged: wires held
    // already add nothing, and the one new transformer adds a row.
    EXPECT_EQ(tables.arx_pot.count(), 1);
    EXPECT_EQ(tables.kat_lines.count(), wires);
    EXPECT_EQ(tables.kat_tr.count(), transformers + 1);

    replaceFile(file("arx_pot.dbf"), "not a table");
    go_arx(context);
    EXPECT_EQ(user.messages.size(), 3) << "one damaged file and two missing ones";
    EXPECT_EQ(tables.arx_pot.count(), 1);

    // A readable table of another kind with two rows: had it been taken, the count would be 2 and
    // not 1.
    replaceFile(file("arx_pot.dbf"), tableFileOf(std::vector<EnergyLosses>(2)));
    user.choices = {sets.path()};
    go_arx(context);
    EXPECT_EQ(tables.arx_pot.count(), 1) << "a table that only shares some columns is no archive";
}

TEST_F(DataSet, AnotherFolderWithANegativeCatalogueValueChangesNothing) {
    demo.tables.kat_tr.replaceAll(
        {{"Звезда", 0, 1.5, -5, 0, 0, "110"}, {"Особый", 25000, -2.54, 55, 27, 175, "110"}});
    demo.folder.commit();
    folder.commit();
    const auto before = filesOf(dir.path());
    user.choices = {demo.dir.path()};
    go_arx(context);
    folder.commit();
    EXPECT_TRUE(filesOf(dir.path()) == before);
    EXPECT_THAT(
        user.messages,
        ElementsAre(
            "В файле " + QDir::toNativeSeparators(demo.dir.filePath("kat_tr.dbf")) +
            " для трансформатора Особый (110 кВ) задано отрицательное значение: активное сопротивление "
            "= -2.54.\nДанные не изменены."));

    // A merge drops a row that ours holds already, so that row brings nothing.
    tables.kat_tr.append({"Особый", 25000, -2.54, 55, 27, 175, "110"});
    const int transformers = tables.kat_tr.count();
    user.choices = {demo.dir.path()};
    go_arx(context);
    // Still the one message from the first attempt. The count below rises by one, for Звезда,
    // because the negative row equals the one just appended.
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_EQ(tables.kat_tr.count(), transformers + 1);

    // The changed row no longer equals the one held here, so it takes part in the merge and has to
    // pass the check with 2.54.
    demo.tables.kat_tr.edit(2).r_t = 2.54;
    demo.folder.commit();
    user.choices = {demo.dir.path()};
    go_arx(context);
    EXPECT_EQ(tables
                  .kat_tr[tables.kat_tr.firstWhere(
                      [](const TransformerType& type) { return type.name == "Звезда"; })]
                  .x_t,
              -5)
        << "a star branch has a negative X";
}

} // namespace
} // namespace tiz::tizoc
