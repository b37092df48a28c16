#include "platform/base/file_group.h"
#include "platform/base/files.h"
#include "platform/tables/folder.h"
#include "support/faults.h"
#include "support/printers.h"
#include "support/temp_folder.h"
#include "support/troubled_disk.h"

#include <QFile>
#include <gmock/gmock.h>

namespace tiz {
namespace {

using Files = std::map<QString, QByteArray>;
using testing::AllOf;
using testing::AnyOf;
using testing::Eq;

/// Two files are replaced, one is added and one removed; one beside them is no member.
struct Group {
    explicit Group(const TempFolder& place) : place(place) {
        for (const auto& [name, bytes] : before)
            Disk::system().create(place.filePath(name), bytes);
    }

    void replace() const {
        replaceFiles({{place.filePath("net.U"), "new u"},
                      {place.filePath("net.v"), "new v"},
                      {place.filePath("net.k"), "new k"}},
                     {place.filePath("ti_PPNNNN.u")});
    }
    /// As a load of the set finishes its own replacement.
    bool finishAsALoad() const {
        return finishReplacementOf({place.filePath("net.U"), place.filePath("net.V"), place.filePath("net.k"),
                                    place.filePath("ti_PPNNNN.u")});
    }
    Files found() const { return filesOf(place.path()); }

    const TempFolder& place;
    const Files before{{"net.U", "old u"}, {"net.V", "old v"}, {"ti_PPNNNN.u", "old ti"}, {"mine.u", "mine"}};
    const Files after{{"net.U", "new u"}, {"net.V", "new v"}, {"net.k", "new k"}, {"mine.u", "mine"}};
};

/// What a kill leaves of the lock of a replacement: it names a process that no longer runs.
const QByteArray lockOfAGoneProgram = "999999999\ntiz10\n\n";

/// Runs the check with trouble at the first operation, then at the second, until it is never reached.
void forEveryOperation(Trouble trouble, const std::function<void(const Group&, TroubledDisk&)>& check) {
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        const TempFolder place;
        const Group group(place);
        TroubledDisk disk(trouble, n);
        check(group, disk);
        if (!disk.struck()) {
            EXPECT_GT(n, 20);
            return;
        }
    }
}

TEST(FileGroup, IsReplacedWhollyOrNotAtAll) {
    const TempFolder place;
    const Group group(place);
    group.replace();
    EXPECT_EQ(group.found(), group.after);
}

/// The next start finishes or undoes the replacement, also when it is killed in turn, and leaves no draft,
/// backup or journal. Once the renames have begun, it finishes them.
TEST(FileGroup, KilledAtAnyOperationIsWhollyOldOrNewAtTheNextStart) {
    bool sawBefore = false;
    bool sawAfter = false;
    forEveryOperation(Trouble::Kill, [&](const Group& group, TroubledDisk& disk) {
        {
            const SubstitutedDisk substitute(disk);
            survives([&] { group.replace(); });
        }
        Disk::system().create(group.place.filePath("net.U.~group.lock"), lockOfAGoneProgram);
        for (int n = 1; !survives([&] {
                 TroubledDisk recovering(Trouble::Kill, n);
                 const SubstitutedDisk substitute(recovering);
                 const Folder folder(group.place.path());
             });
             ++n) {
        }
        const Folder reopened(group.place.path());
        EXPECT_THAT(group.found(), AnyOf(Eq(group.before), Eq(group.after)));
        EXPECT_TRUE(group.finishAsALoad());
        sawBefore |= group.found() == group.before;
        sawAfter |= group.found() == group.after;
    });
    EXPECT_TRUE(sawBefore && sawAfter);
}

/// Between two renames of members the files are part old, part new.
TEST(FileGroup, KilledBetweenTwoRenamesIsFinishedAtTheNextStart) {
    constexpr int journalRenames = 2; // it appears, and it says that the drafts are complete
    for (int renamed = 1; renamed <= 2; ++renamed) {
        SCOPED_TRACE(renamed);
        const TempFolder place;
        const Group group(place);
        TroubledDisk disk = TroubledDisk::atRename(Trouble::Kill, journalRenames + renamed + 1);
        {
            const SubstitutedDisk substitute(disk);
            EXPECT_FALSE(survives([&] { group.replace(); }));
        }
        EXPECT_EQ(readFile(place.filePath("net.U")), "new u");
        EXPECT_EQ(readFile(place.filePath("net.V")), renamed == 1 ? "old v" : "new v");
        finishReplacements(place.path());
        EXPECT_EQ(group.found(), group.after);
    }
}

/// One failure is undone at once, and told of the user's file or folder; a disk that is gone for good
/// leaves the undoing to the next start.
TEST(FileGroup, AFaultAtAnyOperationLeavesTheOldFilesOrIsSettledAtTheNextStart) {
    forEveryOperation(Trouble::OneFailure, [](const Group& group, TroubledDisk& disk) {
        const SubstitutedDisk substitute(disk);
        const std::optional<Fault> fault = faultOf([&] { group.replace(); });
        if (fault) {
            EXPECT_EQ(group.found(), group.before);
            EXPECT_FALSE(fault->path().contains(".~")) << fault->path();
        } else {
            finishReplacements(group.place.path());
            EXPECT_EQ(group.found(), group.after);
        }
    });
    forEveryOperation(Trouble::DiskGone, [](const Group& group, TroubledDisk& disk) {
        {
            const SubstitutedDisk substitute(disk);
            faultOf([&] { group.replace(); });
        }
        finishReplacements(group.place.path());
        EXPECT_THAT(group.found(), AnyOf(Eq(group.before), Eq(group.after)));
    });
}

TEST(FileGroup, LeftoversOfAReplacementWithoutJournalAreSeen) {
    const TempFolder place;
    const Group group(place);
    EXPECT_FALSE(hasLeftovers(place.filePath("net.U")));
    for (const char* leftover : {"NET.U.~new", "net.U.~old"}) {
        Disk::system().create(place.filePath(leftover), "old u");
        EXPECT_TRUE(hasLeftovers(place.filePath("net.U"))) << leftover;
        Disk::system().remove(place.filePath(leftover));
    }
}

/// Also one bit flipped: that of a member to be replaced, which says that it is to be removed. The message
/// gives the way out, and it leads to a whole set.
TEST(FileGroup, ADamagedJournalIsNamedChangesNothingAndSaysHowToGoOn) {
    const auto flippedBit = [](const Group& group) {
        // Killed once the journal says that the drafts are complete.
        TroubledDisk disk = TroubledDisk::atRename(Trouble::Kill, 3);
        {
            const SubstitutedDisk substitute(disk);
            EXPECT_FALSE(survives([&] { group.replace(); }));
        }
        QByteArray journal = readFile(group.place.filePath("net.U.~group"));
        constexpr int removedOfTheFirst = 4 + 8 + (4 + 2 * 5) + 1; // stage, count, "net.U", existed
        journal[removedOfTheFirst] = journal[removedOfTheFirst] ^ 1;
        Disk::system().create(group.place.filePath("net.U.~group"), journal);
    };
    const auto noJournal = [](const Group& group) {
        Disk::system().create(group.place.filePath("net.U.~group"), "not a journal");
    };
    using Damage = std::function<void(const Group&)>;
    const std::pair<Damage, bool> damages[] = {{noJournal, false}, {flippedBit, true}}; // leaves drafts
    for (const auto& [damage, leavesDrafts] : damages) {
        const TempFolder place;
        const Group group(place);
        damage(group);
        const Files files = group.found();
        const std::optional<Fault> fault = faultOf([&] { finishReplacements(place.path()); });
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind(), Fault::Kind::DamagedFile);
        EXPECT_THAT(fault->message(),
                    AllOf(HasText("net.U.~group поврежден: журнал прерванной записи не читается.\n"),
                          HasText("Файл net.U и файлы, записанные вместе с ним, могли остаться неполными. "
                                  "Удалите этот журнал и запишите их заново")));
        EXPECT_EQ(faultOf([&] { group.finishAsALoad(); }).value().message(), fault->message());
        EXPECT_EQ(group.found(), files);

        ASSERT_TRUE(QFile::remove(place.filePath("net.U.~group")));
        EXPECT_FALSE(faultOf([&] { finishReplacements(place.path()); }));
        EXPECT_EQ(hasLeftovers(place.filePath("net.U")), leavesDrafts)
            << "so a load refuses the set until then";
        group.replace();
        EXPECT_EQ(group.found(), group.after);
    }
}

/// Refuses to put any file in the place of one, named in any letter case, as Windows does while another
/// program holds it open.
class HeldFileDisk : public Disk {
public:
    explicit HeldFileDisk(QString held) : held_(std::move(held)) {}

    void rename(const QString& from, const QString& to) override {
        if (to.compare(held_, Qt::CaseInsensitive) == 0)
            throw Fault::inUse(to);
        Disk::rename(from, to);
    }

private:
    QString held_;
};

/// A file that another program opens once the renames have begun: the undoing puts no backup in its place,
/// since the file is still the old one, and so ends at once.
TEST(FileGroup, AMemberHeldOpenDuringTheRenamesLeavesTheOldFilesAtOnce) {
    const TempFolder place;
    const Group group(place);
    HeldFileDisk disk(place.filePath("net.V"));
    std::optional<Fault> fault;
    {
        const SubstitutedDisk substitute(disk);
        fault = faultOf([&] { group.replace(); });
    }
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->path(), place.filePath("net.V"));
    EXPECT_EQ(group.found(), group.before);
}

/// Runs `meddle` with the system's disk at the n-th operation.
class MeddlingDisk : public Disk {
public:
    MeddlingDisk(int n, std::function<void()> meddle) : untilMeddling_(n), meddle_(std::move(meddle)) {}

    bool meddled() const { return untilMeddling_ <= 0; }

    void write(const QString& path, qint64 offset, const QByteArray& bytes) override {
        step(), Disk::write(path, offset, bytes);
    }
    void resize(const QString& path, qint64 size) override { step(), Disk::resize(path, size); }
    void flush(const QString& path) override { step(), Disk::flush(path); }
    void rename(const QString& from, const QString& to) override { step(), Disk::rename(from, to); }
    void remove(const QString& path) override { step(), Disk::remove(path); }

private:
    void step() {
        if (--untilMeddling_ != 0)
            return;
        Disk::substitute(nullptr);
        meddle_();
        Disk::substitute(this);
    }

    int untilMeddling_;
    std::function<void()> meddle_;
};

/// Another program that opens the folder or loads the set while the replacement runs finds its journal in
/// use, and touches nothing.
TEST(FileGroup, IsLeftAloneByAnotherProgramWhileItRuns) {
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        const TempFolder place;
        const Group group(place);
        const auto meddle = [&] {
            const bool hasJournal =
                findFile(place.filePath("net.U.~group")) || findFile(place.filePath("net.U.~group.~new"));
            EXPECT_EQ(faultKindOf([&] { finishReplacements(place.path()); }),
                      hasJournal ? std::optional(Fault::Kind::InUse) : std::nullopt);
            EXPECT_EQ(group.finishAsALoad(), !findFile(place.filePath("net.U.~group")));
        };
        MeddlingDisk disk(n, meddle);
        {
            const SubstitutedDisk substitute(disk);
            EXPECT_FALSE(faultOf([&] { group.replace(); }));
        }
        EXPECT_EQ(group.found(), group.after);
        if (!disk.meddled())
            return;
    }
}

/// A load finishes its own set's replacement alone: not one of another set beside it, which may be damaged,
/// and not one whose journal lists a file of no member.
TEST(FileGroup, ALoadFinishesTheReplacementOfItsOwnSetAlone) {
    const TempFolder place;
    const Group group(place);
    TroubledDisk disk = TroubledDisk::atRename(Trouble::Kill, 4); // the first member is new
    {
        const SubstitutedDisk substitute(disk);
        EXPECT_FALSE(survives([&] { group.replace(); }));
    }
    Disk::system().create(place.filePath("other.U.~group"), "not a journal");
    const Files files = group.found();
    EXPECT_FALSE(finishReplacementOf({place.filePath("NET.u"), place.filePath("net.V")}));
    EXPECT_EQ(group.found(), files);
    EXPECT_TRUE(group.finishAsALoad());
    Files after = group.after;
    after["other.U.~group"] = "not a journal";
    EXPECT_EQ(group.found(), after);
}

} // namespace
} // namespace tiz
