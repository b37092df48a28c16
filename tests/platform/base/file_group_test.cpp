#include "platform/base/file_group.h"
#include "platform/base/files.h"
#include "platform/tables/folder.h"
#include "support/faults.h"
#include "support/printers.h"
#include "support/temp_folder.h"
#include "support/troubled_disk.h"

#include <gmock/gmock.h>

namespace tiz {
namespace {

using Files = std::map<QString, QByteArray>;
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
    Files found() const { return filesOf(place.path()); }

    const TempFolder& place;
    const Files before{{"net.U", "old u"}, {"net.V", "old v"}, {"ti_PPNNNN.u", "old ti"}, {"mine.u", "mine"}};
    const Files after{{"net.U", "new u"}, {"net.V", "new v"}, {"net.k", "new k"}, {"mine.u", "mine"}};
};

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
        for (int n = 1; !survives([&] {
                 TroubledDisk recovering(Trouble::Kill, n);
                 const SubstitutedDisk substitute(recovering);
                 const Folder folder(group.place.path());
             });
             ++n) {
        }
        const Folder reopened(group.place.path());
        EXPECT_THAT(group.found(), AnyOf(Eq(group.before), Eq(group.after)));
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

TEST(FileGroup, ADamagedJournalIsNamedAndChangesNothing) {
    const TempFolder place;
    const Group group(place);
    Disk::system().create(place.filePath("net.U.~group"), "not a journal");
    const Files files = group.found();
    const std::optional<Fault> fault = faultOf([&] { finishReplacements(place.path()); });
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind(), Fault::Kind::DamagedFile);
    EXPECT_THAT(fault->message(), HasText("net.U.~group"));
    EXPECT_EQ(group.found(), files);
}

} // namespace
} // namespace tiz
