/*
 * Moves data between two temporary folders, a demo source and a starter receiver, and checks what
 * arrives and what stays untouched. One path saves the source as a set of files with save_inf()
 * and loads it with read_inf(); the other opens the source folder directly through OtherDatabase,
 * to merge catalogues or copy a branch. The dialogs are answered from user.choices, which must be
 * filled in the order of the questions. Tests of a refusal compare the bytes of the files before
 * and after, and commit the receiver first where its tables are concerned, so that a change still
 * held in memory would show.
 */
#include "platform/base/files.h"
#include "platform/base/lock_file.h"
#include "support/faults.h"
#include "support/header_edit.h"
#include "support/printers.h"
#include "support/python.h"
#include "support/troubled_disk.h"
#include "tiz10/calc/scheme/scheme_buffer.h"
#include "tiz10/core/catalogues.h"
#include "tiz10/core/hierarchy/clean_up.h"
#include "tiz10/core/hierarchy/copy_buffer.h"
#include "tiz10/core/transfer/data_set.h"
#include "tiz10/core/transfer/other_database.h"
#include "tiz10/support/network_builder.h"
#include "tiz10/support/test_folder.h"

#include <QLockFile>
#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

// Returns the changed bytes and leaves the file alone; the caller writes them back with
// replaceFile(). Only the name in the header changes, so the records keep their layout.
QByteArray renamed(const QString& file, const QByteArray& field, const QByteArray& name) {
    const HeaderEdit header(readFile(file));
    return header.renamed(header.indexOf(field), name);
}

/// A starter folder that receives data from a demo folder.
struct Transfer : testing::Test, TestFolder {
    // Saving asks two questions, first for the folder and then for the file name, and the answers
    // belong to the source's user. Saving again under the same name renews the set, which the
    // tests use to undo damage.
    void save() {
        source.user.choices = {sets.path(), sets.filePath("Сеть.RS")};
        save_inf(source.context);
    }
    // editorsClosed is set by the callback and never reset here, so after several loads a false
    // value means that none of them got as far as closing the editors.
    bool load(Archive archive = Archive::Load) {
        user.choices = {sets.filePath("Сеть.RS")};
        return read_inf(context, archive, [this] { editorsClosed = true; });
    }
    // The source is read from its files, so its pending edits must be committed first. The result
    // is null if the folder is refused.
    std::unique_ptr<OtherDatabase> openSource() {
        source.folder.commit();
        user.choices = {source.dir.path()};
        return OtherDatabase::choose(context);
    }

    TestFolder source{FolderContent::Demo};
    TempFolder sets;
    bool editorsClosed = false;
};

TEST_F(Transfer, ALoadedSetReplacesTheNetworkAndFillsColumnsOfLaterVersions) {
    // Zeros and false stand for columns that an earlier set did not have. The load turns them into
    // 2, 1 and true.
    source.tables.fider.edit(1).ras_doli = 0;
    source.tables.fid04.edit(1).n_sx = 0;
    for (RowId id : source.tables.kat_tran.ids())
        source.tables.kat_tran.edit(id).pf10 = false;
    source.tables.arx_pot.appendAll({{}, {}});
    // One local row against two in the set tells the modes apart: Keep leaves the count at 1, Load
    // brings it to 2.
    tables.arx_pot.append({});
    save();
    EXPECT_EQ(filesOf(sets.path()).size(), 13u);

    ASSERT_TRUE(load(Archive::Keep));
    EXPECT_TRUE(editorsClosed);
    EXPECT_TRUE(std::ranges::equal(tables.uch_fid, source.tables.uch_fid, equalRows<FeederSection>));
    EXPECT_EQ(std::tuple(tables.fider[1].ras_doli, tables.fid04[1].n_sx, tables.kat_tran[1].pf10),
              std::tuple(2, 1, true));
    EXPECT_EQ(tables.kat_lin.count(), source.tables.kat_lin.count());
    EXPECT_EQ(tables.arx_pot.count(), 1);
    // The stored name is the path of the set without its extension but with the dot, ready for the
    // extension of a member.
    EXPECT_EQ(tables.comm_inf[settingsRecord].name_bd, QDir::toNativeSeparators(sets.filePath("Сеть.")));

    load(Archive::Load);
    EXPECT_EQ(tables.arx_pot.count(), 2);
}

TEST_F(Transfer, ACancelledFolderChoiceEndsTheSaveAskingNoMore) {
    // The empty answer cancels the folder question. The second answer must still be in the queue
    // at the end, which proves that the next question was not put.
    source.user.choices = {QString(), sets.filePath("Сеть.RS")};
    save_inf(source.context);
    EXPECT_THAT(filesOf(sets.path()), IsEmpty());
    EXPECT_THAT(source.user.choices, ElementsAre(sets.filePath("Сеть.RS"))) << "a file name was asked for";
    EXPECT_THAT(source.user.statuses, IsEmpty());
}

TEST_F(Transfer, ASetMayLackItsOptionalFilesAndUseAnyLetterCase) {
    // Local rows that show what a missing file does: the row in uch_04 is kept, whereas uch_uzf is
    // emptied.
    addLine(tables, {1, 1, 1, 1}, {span(0, 1)});
    tables.uch_uzf.append({});
    save();
    for (const QString extension : {"ps", "u04", "arl", "uz6", "uz4"})
        QFile::remove(sets.filePath("Сеть." + extension));
    QFile::rename(sets.filePath("Сеть.fd"), sets.filePath("СЕТЬ.FD"));

    ASSERT_TRUE(load());
    EXPECT_EQ(tables.fider.count(), 12);
    EXPECT_EQ(tables.pes[1].name, "Новый");
    EXPECT_EQ(tables.uch_04.count(), 1);
    EXPECT_EQ(tables.uch_uzf.count(), 0);
}

TEST_F(Transfer, ABadSetIsNamedAndChangesNothing) {
    const auto before = filesOf(dir.path());
    const QString file = sets.filePath("Сеть.f4");
    // In turn: the member is missing, is cut to 3000 bytes, holds the bytes of another member, or
    // has a column under another name.
    const std::vector<std::function<void()>> damages{
        [&] { QFile::remove(file); },
        [&] { QFile::resize(file, 3000); },
        [&] { replaceFile(file, readFile(sets.filePath("Сеть.zp"))); },
        [&] { replaceFile(file, renamed(file, "NFID", "NFIX")); },
        [&] { replaceFile(file, renamed(file, "NAZV", "Npp")); },
    };
    for (const auto& damage : damages) {
        // Writes the whole set anew, so each kind of damage is met alone.
        save();
        damage();
        user.messages.clear();
        EXPECT_FALSE(load());
        EXPECT_TRUE(user.messages.value(0).contains("Сеть.f4"));
    }
    folder.commit();
    EXPECT_FALSE(editorsClosed);
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

/// As an earlier version left a set whose save was cut short: a draft or a backup beside a member.
TEST_F(Transfer, ASetLeftPartOldPartNewIsRefusedByItsNameAndChangesNothing) {
    save();
    const auto before = filesOf(dir.path());
    for (const char* leftover : {"Сеть.fd.~new", "Сеть.zp.~old"}) {
        Disk::system().create(sets.filePath(leftover), "an old member");
        user.messages.clear();
        EXPECT_FALSE(load());
        // The message names the .RS file that the user chose, not the leftover that caused the
        // refusal.
        EXPECT_THAT(user.messages, ElementsAre("Файл " + QDir::toNativeSeparators(sets.filePath("Сеть.RS")) +
                                               " поврежден: набор данных записан не до конца"));
        // Without this the second leftover would be tested together with the first.
        QFile::remove(sets.filePath(leftover));
    }
    folder.commit();
    EXPECT_FALSE(editorsClosed);
    EXPECT_TRUE(filesOf(dir.path()) == before);
}

/// A set that another program is still saving is refused by its name, and the damaged journal of another set
/// beside it keeps no set from loading.
TEST_F(Transfer, ALoadFinishesOrRefusesTheSaveOfItsOwnSetAlone) {
    save();
    // The journal of a set is named after its .RS file with .~group added, so this one belongs to
    // a different set in the same folder.
    Disk::system().create(sets.filePath("Другая.RS.~group"), "not a journal");
    EXPECT_TRUE(load());

    // The lock is held until the test ends, which makes the save look alive. The load may then
    // neither finish it nor clear its journal away, and the snapshot below includes both files.
    const std::unique_ptr<QLockFile> saving = takeLock(sets.filePath("Сеть.RS.~group.lock"), sets.path());
    Disk::system().create(sets.filePath("Сеть.RS.~group"), "being written");
    const auto before = filesOf(sets.path());
    user.messages.clear();
    EXPECT_FALSE(load());
    EXPECT_THAT(user.messages, ElementsAre("Файл " + QDir::toNativeSeparators(sets.filePath("Сеть.RS")) +
                                           " поврежден: набор данных записан не до конца"));
    EXPECT_TRUE(filesOf(sets.path()) == before);
}

TEST_F(Transfer, ASaveKilledBetweenTwoRenamesIsFinishedByTheNextLoad) {
    save();
    source.tables.fider.edit(1).name = "Новый"; // a member before the kill
    source.tables.arx_pot.appendAll({{}, {}});  // and one after it
    constexpr int journalRenames = 2;           // it appears, and it says that the drafts are complete
    constexpr int renamedMembers = 5;
    // The kill comes at rename 2 + 5 + 1 = 8. By then the journal is complete and five members are
    // new, while the rest still wait as drafts.
    TroubledDisk disk = TroubledDisk::atRename(Trouble::Kill, journalRenames + renamedMembers + 1);
    {
        const SubstitutedDisk substitute(disk);
        EXPECT_FALSE(survives([&] { save(); }));
    }
    // The load must carry the save forward: both the feeder's new name and the two archive rows
    // arrive, and 13 files mean that no draft or journal is left.
    ASSERT_TRUE(load());
    EXPECT_EQ(tables.fider[1].name, "Новый");
    EXPECT_EQ(tables.arx_pot.count(), source.tables.arx_pot.count());
    EXPECT_EQ(filesOf(sets.path()).size(), 13u);
}

TEST_F(Transfer, ASetThatBringsANegativeResistanceOrLossChangesNothing) {
    const auto before = filesOf(dir.path());
    catalogueWire(source.tables, "AC- 35").zr = -0.8; // this folder keeps its own row of the mark
    catalogueTransformer(source.tables, "TM- 630").x_t = -8.52;
    // Saves the source as it now stands and tries to load it. An empty text means that the load
    // succeeded, otherwise it is the first message.
    const auto refusal = [&] {
        save();
        user.messages.clear();
        return load() ? QString() : user.messages.value(0);
    };
    const auto inFile = [&](const QString& extension) {
        return "В файле " + QDir::toNativeSeparators(sets.filePath("Сеть." + extension)) + " для ";
    };
    // This mark is added to the source, so its row would have to be taken over and its value
    // matters. It is removed again before the next case, so that each message has one cause.
    const RowId foreign = source.tables.kat_lin.append({.name = "Чужой", .zr = -1.5, .s_prov = 50});
    EXPECT_EQ(refusal(), inFile("pr") + "провода Чужой задано отрицательное значение: активное сопротивление "
                                        "= -1.5.\nДанные не изменены.");
    source.tables.kat_lin.remove(foreign);
    catalogueTransformer(source.tables, "TM- 400").qx = -8.4;
    EXPECT_EQ(refusal(), inFile("tr") + "тр-ра (10кВ) TM- 400 задано отрицательное значение: реактивные "
                                        "потери холостого хода = -8.4.\nДанные не изменены.");
    catalogueTransformer(source.tables, "TM- 400").qx = 8.4;
    const RowId unknownClass = source.tables.kat_tran.append({.name = "ТМГ", .px = -1.2});
    EXPECT_EQ(refusal(), inFile("tr") + "тр-ра ТМГ задано отрицательное значение: активные потери холостого "
                                        "хода = -1.2.\nДанные не изменены.")
        << "a row of no voltage class is named by its mark";
    source.tables.kat_tran.remove(unknownClass);
    folder.commit();
    EXPECT_FALSE(editorsClosed);
    EXPECT_TRUE(filesOf(dir.path()) == before);

    // The negative zr of "AC- 35" and the negative x_t of "TM- 630" are still in the source. The
    // first does not arrive, as the local 0.777 stays; the second arrives and is allowed.
    EXPECT_EQ(refusal().toStdString(), "");
    EXPECT_EQ(catalogueWire(tables, "AC- 35").zr, 0.777);
    EXPECT_EQ(catalogueTransformer(tables, "TM- 630").x_t, -8.52) << "a reactance may be negative";
}

TEST_F(Transfer, AnotherDatabaseThatBringsANegativeRatingIsRefused) {
    const std::vector<Wire> wires = tables.kat_lin.rows();
    const std::vector<Transformer> transformers = tables.kat_tran.rows();
    source.tables.kat_tran.append({.name = "ТМГ", .unom = VoltageClass::Kv10, .s_tr = -400});
    // This row is acceptable, since zx may be negative, yet it must not arrive while the
    // transformer causes a refusal. After the transformer has lost its class, it arrives with its
    // -0.3.
    source.tables.kat_lin.append({.name = "Чужой", .zr = 1.2, .zx = -0.3, .s_prov = 25});
    EXPECT_FALSE(openSource());
    EXPECT_THAT(user.messages,
                ElementsAre("В справочнике для тр-ра (10кВ) ТМГ задано отрицательное значение: "
                            "мощность = -400.\nДанные не изменены."));
    EXPECT_TRUE(std::ranges::equal(tables.kat_lin.rows(), wires, equalRows<Wire>));
    EXPECT_TRUE(std::ranges::equal(tables.kat_tran.rows(), transformers, equalRows<Transformer>));

    // recordCount() is the number of the last record, here the ТМГ row appended above.
    source.tables.kat_tran.edit(source.tables.kat_tran.recordCount()).unom = 0; // a row the merge drops
    catalogueWire(source.tables, "AC- 35").zr = -0.8;                           // and one it keeps out
    openSource()->mergeCatalogues();
    EXPECT_EQ(wireCatalogue(tables.kat_lin).find("Чужой")->zx, -0.3);
    EXPECT_EQ(catalogueWire(tables, "AC- 35").zr, 0.777);
}

TEST_F(Transfer, AFailedSaveLeavesTheOldSetWhole) {
    save();
    const auto before = filesOf(sets.path());
    source.tables.res.edit(1).name = "Другой";
    // Emptied so that the last check sees only what the failing save reports.
    source.user.statuses.clear();
    // One member that cannot be replaced must stop the whole save, including the member with the
    // renamed district.
    QFile::setPermissions(sets.filePath("Сеть.pr"), QFile::ReadOwner);

    EXPECT_EQ(faultKindOf([&] { save(); }), Fault::Kind::NotWritable);
    EXPECT_TRUE(filesOf(sets.path()) == before);
    EXPECT_THAT(source.user.statuses, IsEmpty());
}

TEST_F(Transfer, OnlyAnotherWorkingFolderCanBeAdded) {
    // The first answer is the receiver's own folder, spelt with "/." to show that the comparison
    // does not go by the plain text. The second is an empty folder, which has no tables to add.
    user.choices = {dir.path() + "/.", sets.path()};
    EXPECT_FALSE(OtherDatabase::choose(context));
    EXPECT_FALSE(OtherDatabase::choose(context));
    EXPECT_THAT(
        user.statuses,
        ElementsAre("Неверный путь",
                    "Ошибка! Необходимо сначала обновить структуру добавляемой БД (см. п.3.4 Руководства)"));

    // A missing table is reported but does not prevent opening, unlike a damaged one.
    QFile::remove(source.folder.tablePath("zentr"));
    EXPECT_EQ(openSource()->tree().size(), 3u);
    EXPECT_THAT(
        user.messages,
        ElementsAre("Файл " + QDir::toNativeSeparators(source.folder.tablePath("zentr")) + " не существует"));
}

TEST_F(Transfer, AnotherDatabaseWithADamagedTableIsRefusedBeforeACopy) {
    const QString file = source.folder.tablePath("uch_u04");
    replaceFile(file, renamed(file, "NFD04", "NFD05"));
    EXPECT_FALSE(openSource());
    EXPECT_THAT(user.messages, ElementsAre(AllOf(HasText("uch_u04.dbf"), HasText("нет поля NFD04"))));
}

TEST_F(Transfer, MergedCataloguesKeepTheLocalRowsAsTheyAre) {
    Transformer& own = tables.kat_tran.edit(1); // of a standard rating, with taps set by hand
    own.n_otp = 4;
    own.u_otv = 1.5;
    source.tables.kat_lin.append({.name = "Чужой"});
    // Two of the three rows arrive, as the last has no voltage class. The same mark may occur once
    // in each class. On arrival the rating of 400 gets a u_otv of 2.5 and 320 gets 0, while the
    // values set by hand in the local row stay.
    source.tables.kat_tran.appendAll({{.name = "ТМГ", .unom = 2, .s_tr = 400},
                                      {.name = "ТМГ", .unom = 1, .s_tr = 320},
                                      {.name = "Без класса"}});
    const int transformers = tables.kat_tran.count();

    openSource()->mergeCatalogues();

    EXPECT_EQ(wireCatalogue(tables.kat_lin).find("Чужой")->mat_prov, Material::Aluminium);
    EXPECT_EQ(tables.kat_tran.count(), transformers + 2);
    EXPECT_EQ(tables.kat_tran[1].n_otp, 4);
    EXPECT_EQ(tables.kat_tran[1].u_otv, 1.5);
    EXPECT_EQ(transformerCatalogue(tables.kat_tran, 2).find("ТМГ")->u_otv, 2.5);
    EXPECT_EQ(transformerCatalogue(tables.kat_tran, 1).find("ТМГ")->u_otv, 0);
}

TEST_F(Transfer, AForeignCopyLeavesOutStrayRowsAndCannotBeMoved) {
    // Two kinds of stray: a second row with the key of feeder 1, and a feeder under centre 9,
    // which has no row of its own. Neither may reach the pasted district, which gets number 2
    // beside the neighbour.
    source.tables.fider.append(source.tables.fider[1]);
    addFeeder(source.tables, {1, 1, 9}, {wire(0, 1)});
    const KeyChain neighbour = addDistrict(tables);
    CopyBuffer buffer(context);

    ASSERT_TRUE(openSource()->copy(pathOf(source.tables, {1, 1}), buffer));
    EXPECT_FALSE(buffer.canMoveTo(Level::District));
    buffer.paste(pathOf(tables, neighbour));

    EXPECT_EQ(tables.fider.count(), 5);
    EXPECT_THAT(tables.uch_fid.under({1, 2, 9}), IsEmpty());
}

TEST_F(Transfer, UnknownColumnsFollowTheirRowsWhereverTheyGo) {
    const QString file = folder.tablePath("uch_fid");
    addFeeder(tables, addCentre(tables, addDistrict(tables)));
    folder.commit();
    // Replaces the table by one with four known key columns and four that the program does not
    // know.
    runPython(R"(
import dbf, datetime
fields = 'npes N(2,0); nres N(3,0); nzp N(3,0); nfid N(4,0); poles N(5,1); owner C(8); built D; sold L'
table = dbf.Table(sys.argv[1], fields, dbf_type='vfp', codepage='cp866')
table.open(dbf.READ_WRITE)
table.append((1, 1, 1, 1, 12.5, 'Совхоз', datetime.date(1987, 5, 6), True))
table.close())",
              {file});
    // A new context is needed because the columns of the table have changed on disk since the
    // fixture opened it.
    Context restarted(folder, user);
    Tables& old = restarted.tables;
    const KeyChain district{1, 1}, feeder{1, 1, 1, 1};

    FeederScheme(old, feeder).store(old);
    CopyBuffer buffer(restarted);
    buffer.copy(old, pathOf(old, district));
    buffer.paste(pathOf(old, district));
    buffer.move(pathOf(old, district));
    clean_db(restarted);
    // The first two answers serve the save and the third the load, so the rows also pass through a
    // set.
    user.choices = {sets.path(), sets.filePath("Сеть.RS"), sets.filePath("Сеть.RS")};
    save_inf(restarted);
    ASSERT_TRUE(read_inf(restarted, Archive::Load, [] {}));

    // District 1 is gone: pasting produced number 2 and moving produced number 3. Both rows still
    // hold the four unknown values, and the file has gained no columns.
    EXPECT_EQ(runPython(R"(
import dbfread
for row in dbfread.DBF(sys.argv[1]):
    print(*row.values()))",
                        {file}),
              "1 3 1 1 12.5 Совхоз 1987-05-06 True\n1 2 1 1 12.5 Совхоз 1987-05-06 True");
}

} // namespace
} // namespace tiz::tiz10
