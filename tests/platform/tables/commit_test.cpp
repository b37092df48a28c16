/*
 * Checks that a commit of three tables takes effect as a whole or not at all, whatever the disk
 * does, and that a folder has one writer at a time. Most tests make the same three changes on a
 * disk that fails or kills at its nth operation, then reopen the folder on a healthy disk, which
 * first writes back a journal left behind, and compare the names found there. The later tests
 * damage the journal itself, then turn to write protection and to the lock file, held by this
 * program or by another.
 */
#include "platform/base/files.h"
#include "platform/tables/journal.h"
#include "platform/tables/sample_tables.h"
#include "support/faults.h"
#include "support/printers.h"
#include "support/troubled_disk.h"
#include "support/write_protection.h"

#include <QDir>
#include <QFileInfo>

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <filesystem>

namespace tiz {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Eq;

/// A change in place, a growth and a shrinking rewrite.
void changeAllTables(SampleTables& tables) {
    tables.first.edit(2).name = "B";
    // The table gets a fourth row, so its file must grow.
    tables.second.append(item("d"));
    tables.third.remove(1);
    // With row 1 packed away the other two move up, so the file is rewritten and gets shorter.
    tables.third.pack();
}

// The names in the first, second and third table. As each table differs between the two strings, a
// commit done by halves shows up as a mixture, such as "aBc abc abc".
constexpr char before[] = "abc abc abc";
constexpr char after[] = "aBc abcd bc";

QString contentOf(const SampleTables& tables) {
    return namesOf(tables.first).join("") + " " + namesOf(tables.second).join("") + " " +
           namesOf(tables.third).join("");
}

/// Runs the check with trouble at the first operation, then at the second, until it is never reached.
void forEveryOperation(Trouble trouble, const std::function<void(const TempFolder&, TroubledDisk&)>& check,
                       Fault::Kind refusal = Fault::Kind::InUse) {
    // There is no upper bound: the loop ends when the check finishes without reaching operation n,
    // and by then each earlier operation has had its trouble.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        // A new folder for each pass, so that what one failure left cannot affect the next.
        const TempFolder place;
        createSampleTables(place);
        TroubledDisk disk(trouble, n, refusal);
        check(place, disk);
        if (!disk.struck()) {
            // Guards against an empty proof: if the check did not work through this disk, the loop
            // would end at n = 1.
            EXPECT_GT(n, 10);
            return;
        }
    }
}

TEST(Commit, AFailureAtAnyOperationLeavesMemoryAndFilesAgreeing) {
    for (Trouble trouble : {Trouble::OneFailure, Trouble::DiskGone})
        forEveryOperation(trouble, [](const TempFolder& place, TroubledDisk& disk) {
            // Held in an optional so that reset() can close the folder below; while it is open its
            // lock would refuse the second opening.
            std::optional<SampleTables> tables(std::in_place, place, disk);
            changeAllTables(*tables);
            const bool failed = faultKindOf([&] { tables->folder.commit(); }) == Fault::Kind::InUse;
            // Called after a successful commit too, where it must find nothing to take back.
            tables->folder.rollback();
            // First the tables in memory, then, after the reopening, the files. Both must give the
            // same answer, or the program would go on with data that the disk does not hold.
            EXPECT_EQ(contentOf(*tables), failed ? before : after);
            tables.reset();
            EXPECT_EQ(contentOf(SampleTables(place)), failed ? before : after);
        });
}

/// The journal's own files mean nothing to the user, and a full disk is the folder's want of room.
TEST(Commit, ARefusalAtAnyOperationNamesItsCauseAndTheUsersFolderOrTable) {
    const std::pair<Fault::Kind, const char*> refusals[] = {
        {Fault::Kind::DiskFull, "Недостаточно места на диске"},
        {Fault::Kind::NotWritable, " для записи\n"},
        {Fault::Kind::InUse, "Нет доступа к "}};
    for (const auto& [kind, cause] : refusals)
        forEveryOperation(
            Trouble::DiskGone,
            [&](const TempFolder& place, TroubledDisk& disk) {
                SampleTables tables(place, disk);
                changeAllTables(tables);
                const std::optional<Fault> fault = faultOf([&] { tables.folder.commit(); });
                // In the last pass the trouble lies beyond the commit's last operation, so there
                // is no fault to look at.
                if (!fault)
                    return;
                EXPECT_EQ(fault->kind(), kind);
                EXPECT_THAT(fault->message(), HasText(cause));
                // A fault may name a table's file, except for a full disk, which is always laid to
                // the folder. For a table the folder part of the path is compared, otherwise the
                // path itself.
                const bool ofTable = kind != Fault::Kind::DiskFull && fault->path().endsWith(".dbf");
                EXPECT_EQ(ofTable ? QFileInfo(fault->path()).absolutePath() : fault->path(),
                          tables.folder.path());
                EXPECT_THAT(fault->message(), HasText(QDir::toNativeSeparators(fault->path())));
                // The journal is called commit.journal, a name the user has never seen.
                EXPECT_FALSE(fault->message().contains("commit."));
            },
            kind);
}

TEST(Commit, AKillAtAnyOperationAndDuringRecoveryLeavesTheFolderBeforeOrAfter) {
    forEveryOperation(Trouble::Kill, [](const TempFolder& place, TroubledDisk& disk) {
        // The result is not needed: whether the commit was killed or ran to its end, the folder
        // must open below.
        survives([&] {
            SampleTables tables(place, disk);
            changeAllTables(tables);
            tables.folder.commit();
        });
        // Opening the folder recovers it, and this is killed too, at its first operation, then its
        // second, and so on. Each attempt starts from what the last one left, so recovery has to
        // be repeatable. The loop ends with the first opening that runs through.
        for (int n = 1; !survives([&] {
                 TroubledDisk recovering(Trouble::Kill, n);
                 SampleTables tables(place, recovering);
             });
             ++n) {
        }
        EXPECT_THAT(contentOf(SampleTables(place)), AnyOf(Eq(before), Eq(after)));
        // The tables opened in the line above are closed again by now, so only the three table
        // files may be left, with no journal and no lock.
        EXPECT_EQ(filesOf(place.path()).size(), 3U);
    });
}

using Files = std::map<QString, QByteArray>;

/// A folder whose commit was killed just before it removed its journal: its tables are as after, and only the
/// journal takes them back.
struct KilledCommit {
    Files before;
    // Includes commit.journal itself.
    Files left;
};

// Kills the commit at each operation in turn and keeps the folder whenever a journal is left.
// Later kills overwrite earlier ones, so when a commit at last survives, the one kept is from the
// last moment at which the journal still existed.
KilledCommit killedBeforeTheJournalIsRemoved() {
    KilledCommit killed;
    for (int n = 1;; ++n) {
        const TempFolder place;
        createSampleTables(place);
        // Taken before the tables are opened, so it holds the table files alone. It hides the
        // string constant of the same name.
        const Files before = filesOf(place.path());
        TroubledDisk disk(Trouble::Kill, n);
        if (survives([&] {
                SampleTables tables(place, disk);
                changeAllTables(tables);
                tables.folder.commit();
            }))
            return killed;
        if (QFile::exists(place.filePath("commit.journal")))
            killed = {before, filesOf(place.path())};
    }
}

void fill(const TempFolder& place, const Files& files) {
    for (const auto& [name, bytes] : files)
        Disk::system().create(place.filePath(name), bytes);
}

TEST(Journal, AWholeJournalTakesTheTablesBackToTheByte) {
    const KilledCommit killed = killedBeforeTheJournalIsRemoved();
    const TempFolder place;
    fill(place, killed.left);
    EXPECT_EQ(contentOf(SampleTables(place)), before);
    // Compares the names of the files as well as their bytes, so the journal must be gone too.
    EXPECT_TRUE(filesOf(place.path()) == killed.before);
}

/// Writes the file without waiting for the disk, which the many cases below would wait for long.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // WriteOnly empties an existing file first, so nothing of the previous case's bytes remains.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

/// Each bit of the journal's start, which lists the files, places and lengths of its patches with their
/// checksums, and one bit of each byte after it, most of which are the patches' bytes.
std::vector<int> bitsToFlip(const QByteArray& journal) {
    constexpr int start = 256;
    std::vector<int> bits;
    // Beyond the start the bit moves on with the byte: byte 300 gives bit 300 % 8 = 4, numbered
    // 2404. A journal of 300 bytes thus has 2048 + 44 = 2092 cases instead of 2400.
    for (int byte = 0; byte < journal.size(); ++byte)
        for (int bit = 0; bit < 8; ++bit)
            if (byte < start || bit == byte % 8)
                bits.push_back(byte * 8 + bit);
    return bits;
}

// Once, the wrong bytes were written back into the tables, mostly without a word.
TEST(Journal, AFlippedBitAnywhereInItIsRefusedNamingTheFolderAndNoTableIsTouched) {
    const Files left = killedBeforeTheJournalIsRemoved().left;
    const TempFolder place;
    fill(place, left);
    const QString folder = QDir::toNativeSeparators(QDir(place.path()).absolutePath());
    for (const int bit : bitsToFlip(left.at("commit.journal"))) {
        SCOPED_TRACE(bit);
        // Each case starts from the whole journal, so exactly one bit is wrong.
        Files damaged = left;
        QByteArray& flipped = damaged["commit.journal"];
        // The % binds before the shift: for bit 2404 this is byte 300 and the mask 1 << 4.
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << bit % 8));
        put(place.filePath("commit.journal"), flipped);
        const std::optional<Fault> fault = faultOf([&] { Journal(place.path(), Disk::system()).recover(); });
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind(), Fault::Kind::DamagedFile);
        EXPECT_THAT(fault->message(), HasText(folder));
        // The damaged journal must stay as well. An assertion, since a changed table would spoil
        // all the cases that follow.
        ASSERT_TRUE(filesOf(place.path()) == damaged);
    }
}

/// As a build without checksums wrote it: the count of changes, each with its file, size and patches, and
/// then the bytes of the patches.
QByteArray journalWithoutChecksums(const QString& fileName, const QByteArray& content) {
    QByteArray journal;
    QDataStream out(&journal, QIODevice::WriteOnly);
    // Fixes the encoding, which could otherwise change with the Qt release that runs the test.
    out.setVersion(QDataStream::Qt_6_0);
    // One change, to this file of this size, with one patch that starts at 0 and covers all of it.
    out << qint64{1} << fileName << qint64{content.size()} << qint64{1} << qint64{0}
        << qint64{content.size()};
    // Appended raw: streaming a QByteArray would put its length in front.
    return journal + content;
}

// A user may start the new build after the old one has crashed.
TEST(Journal, OneOfAnEarlierBuildIsWrittenBack) {
    const KilledCommit killed = killedBeforeTheJournalIsRemoved();
    const TempFolder place;
    Files files = killed.left;
    // This journal knows only the second table, so only that one goes back to "abc"; the first and
    // third keep their committed state.
    files["commit.journal"] = journalWithoutChecksums("second.dbf", killed.before.at("second.dbf"));
    fill(place, files);
    EXPECT_EQ(contentOf(SampleTables(place)), "aBc abc bc");
    EXPECT_FALSE(QFile::exists(place.filePath("commit.journal")));
}

TEST(Commit, WorkGoesOnOnceTheDiskIsBack) {
    forEveryOperation(Trouble::DiskGone, [](const TempFolder& place, TroubledDisk& disk) {
        std::optional<SampleTables> tables(std::in_place, place, disk);
        changeAllTables(*tables);
        // No fault means that the trouble lay beyond the last operation, and there is nothing to
        // resume.
        if (!faultOf([&] { tables->folder.commit(); }))
            return;
        tables->folder.rollback();
        disk.mend();
        // Only this edit may reach the files. None of the changes rolled back may come with it,
        // and no journal left by the failed commit may undo it at the reopening.
        tables->second.edit(1).name = "A";
        tables->folder.commit();
        tables.reset();
        EXPECT_EQ(contentOf(SampleTables(place)), "abc Abc abc");
    });
}

TEST(Commit, AReadOnlyOrReplacedFileStopsTheWholeCommit) {
    const std::pair<std::function<void(const QString&)>, Fault::Kind> troubles[] = {
        {[](const QString& path) { QFile::setPermissions(path, QFile::ReadOwner); },
         Fault::Kind::NotWritable},
        {[](const QString& path) { replaceFile(path, "another file"); }, Fault::Kind::InUse}};
    for (const auto& [trouble, kind] : troubles) {
        const TempFolder place;
        createSampleTables(place);
        SampleTables tables(place);
        changeAllTables(tables);
        // Strikes after the tables were opened, and only the third, while the first two could
        // still be written.
        trouble(place.filePath("third.dbf"));
        // Taken after the trouble, so that the replaced file counts as it now stands.
        const auto files = filesOf(place.path());
        const std::optional<Fault> fault = faultOf([&] { tables.folder.commit(); });
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind(), kind);
        EXPECT_EQ(fault->path(), place.filePath("third.dbf"));
        EXPECT_EQ(filesOf(place.path()), files);
    }
}

TEST(Commit, AFolderThatBecameReadOnlyIsNamedAndKeptAsItWas) {
    if (!WriteProtection::coversFolders)
        GTEST_SKIP() << WriteProtection::noFolders;
    const TempFolder place;
    createSampleTables(place);
    SampleTables tables(place);
    changeAllTables(tables);
    tables.third.append(item("grown"));
    const auto files = filesOf(place.path());
    {
        // Lasts to the end of the block. The changes stay in memory meanwhile, so the same commit
        // must go through afterwards.
        const WriteProtection protection(place.path());
        const std::optional<Fault> fault = faultOf([&] { tables.folder.commit(); });
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind(), Fault::Kind::NotWritable);
        EXPECT_EQ(fault->path(), tables.folder.path());
        EXPECT_TRUE(fault->message().startsWith("Папка " + QDir::toNativeSeparators(tables.folder.path()) +
                                                " недоступна для записи\n"));
    }
    EXPECT_EQ(filesOf(place.path()), files);
    tables.folder.commit();
}

TEST(FolderLock, AFolderThatCannotBeWrittenIsNamedAtOpening) {
    if (!WriteProtection::coversFolders)
        GTEST_SKIP() << WriteProtection::noFolders;
    const TempFolder place;
    createSampleTables(place);
    const auto files = filesOf(place.path());
    const WriteProtection protection(place.path());
    const std::optional<Fault> fault = faultOf([&] { SampleTables tables(place); });
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind(), Fault::Kind::NotWritable);
    // Compared as QDir, so that a different spelling of the same folder does not matter.
    EXPECT_EQ(QDir(fault->path()), QDir(place.path()));
    EXPECT_EQ(filesOf(place.path()), files);
}

TEST(Commit, WritesNothingWhenNoValueChanged) {
    const TempFolder place;
    createSampleTables(place);
    // The first operation would kill, so the commit survives only if it performs none.
    TroubledDisk disk(Trouble::Kill, 1);
    SampleTables tables(place, disk);
    // The row is edited, but to the name it already has.
    tables.first.edit(1).name = "a";
    EXPECT_TRUE(survives([&] { tables.folder.commit(); }));
}

TEST(FolderLock, KeepsASecondWriterOutButNotAReader) {
    const TempFolder place;
    createSampleTables(place);
    const SampleTables owner(place);
    EXPECT_EQ(faultKindOf([&] { SampleTables second(place); }), Fault::Kind::InUse);

    SampleTables reader(place, Disk::system(), Folder::Access::ReadOnly);
    EXPECT_THAT(namesOf(reader.first), ElementsAre("a", "b", "c"));
    // A reader may change its tables in memory; the refusal comes with the commit.
    reader.first.remove(1);
    EXPECT_EQ(faultKindOf([&] { reader.folder.commit(); }), Fault::Kind::NotWritable);
}

/// Makes a lock file old. Windows lets nobody change the time of a file that a program holds open, so such a
/// lock has to age for real: the folder takes one over after a second.
void age(const QString& lock) {
    // With an error code the call reports a refusal instead of throwing.
    std::error_code heldOpen;
    std::filesystem::last_write_time(lock.toStdU16String(),
                                     std::chrono::file_clock::now() - std::chrono::hours(1), heldOpen);
    // Longer than the second after which the folder takes a lock over.
    if (heldOpen)
        QThread::msleep(1500);
}

TEST(FolderLock, WhenOldIsTakenOverOnlyIfNobodyHoldsIt) {
    const TempFolder place;
    const QString lock = place.filePath("folder.lock");
    // The folder opened here is closed again at once, so each call leaves the lock free for the
    // next.
    const auto opensLater = [&] {
        age(lock);
        return !faultOf([&] { Folder folder(place.path()); });
    };
    // An empty lock file and one written on another computer: no running program holds either, so
    // being old is enough.
    for (const char* leftOver : {"", "1\ntiz10\nanother-computer\nits-id\nits-boot\n"}) {
        Disk::system().create(lock, leftOver);
        EXPECT_TRUE(opensLater()) << leftOver;
    }
    // Now the lock is held by this very program, and its age must not count.
    const Folder owner(place.path());
    EXPECT_FALSE(opensLater());
}

/// Another program that has the folder open, until it is killed.
class Holder {
public:
    explicit Holder(const QString& folder) {
        constexpr int patienceMs = 60'000;
        program_.start(QCoreApplication::applicationDirPath() + "/hold_folder", {folder});
        // Waits for the program's word that it has the folder; without this the test could open
        // the folder first.
        if (!program_.waitForReadyRead(patienceMs) || program_.readLine().trimmed() != "held")
            ADD_FAILURE() << "hold_folder has not taken the folder: "
                          << program_.readAllStandardError().toStdString();
    }
    Holder(const Holder&) = delete;
    // No program outlives its test, even one that fails halfway. After an explicit kill() this
    // does nothing more.
    ~Holder() { kill(); }

    /// As a crash, a power cut or the task manager does, so that its lock file is left behind.
    void kill() {
        program_.kill();
        // kill() does not wait for the end, and until then the program could still hold its lock.
        program_.waitForFinished();
    }

private:
    QProcess program_;
};

TEST(FolderLock, KeepsASecondProgramOutAndIsTakenOverOnceItIsKilled) {
    const TempFolder place;
    Holder holder(place.path());
    EXPECT_EQ(faultKindOf([&] { Folder second(place.path()); }), Fault::Kind::InUse);
    age(place.filePath("folder.lock"));
    EXPECT_EQ(faultKindOf([&] { Folder second(place.path()); }), Fault::Kind::InUse);

    holder.kill();
    // Without a file left behind, the opening below would prove nothing about taking over.
    ASSERT_TRUE(QFile::exists(place.filePath("folder.lock")));
    EXPECT_FALSE(faultOf([&] { Folder folder(place.path()); }));
}

TEST(WorkingFolder, IsTheSameWhicheverSeparatorsItsPathHas) {
    const TempFolder place; // with Cyrillic letters and blanks, and under Windows a drive letter
    const QString path = place.filePath("Сети 2026 г/Район №1");
    QDir().mkpath(path);
    {
        // Under Windows this path has backslashes, while the second opening below uses slashes;
        // both must meet the same lock.
        Folder folder(QDir::toNativeSeparators(path));
        Table<Item> table(folder, "first");
        folder.createTables();
        table.append(item("Ёлка"));
        folder.commit();
        EXPECT_EQ(faultKindOf([&] { Folder second(path); }), Fault::Kind::InUse);
    }
    // The block above has closed the first folder, so its lock is free and the name is read from
    // the file.
    Folder folder(path);
    const Table<Item> table(folder, "first");
    EXPECT_THAT(namesOf(table), ElementsAre("Ёлка"));
}

} // namespace
} // namespace tiz
