// Opening a large table, and what one changed cell costs in a small and in a large one.

#include "platform/tables/folder.h"
#include "platform/tables/table.h"
#include "support/measure.h"
#include "support/temp_folder.h"
#include "tiz10/core/rows/schemes.h"

namespace {

using namespace tiz;

struct Sections {
    explicit Sections(const TempFolder& place) : folder(place.path()) {}

    // Declared before the table, which is constructed with it. Members are built in this order and
    // destroyed in reverse, so the folder outlives its table.
    Folder folder;
    Table<tiz10::FeederSection> uch_fid{folder, "uch_fid"};
};

void createSections(const TempFolder& place, int count) {
    constexpr int sectionsPerFeeder = 100;
    Sections sections(place);
    sections.folder.createTables();
    for (int i = 0; i < count; ++i) {
        tiz10::FeederSection section;
        // A new feeder begins every 100 rows: row 250 falls in feeder 3 and joins node 50 to node
        // 51.
        setKey(section, {1, 1, 1, 1 + i / sectionsPerFeeder});
        section.nyzln = i % sectionsPerFeeder;
        section.nyzlk = section.nyzln + 1;
        section.kodel = "AC- 70";
        section.name = "Опора " + QString::number(i);
        section.dl = 0.35;
        sections.uch_fid.append(section);
    }
    sections.folder.commit();
}

double secondsToCommitOneCell(const TempFolder& place) {
    Sections sections(place);
    return medianSecondsOf(101, [&] {
        // Adding 1 changes the value each time, so every repeat has something to commit. The row
        // lies in the middle of the table: 50 of 100, or 50,000 of 100,000.
        sections.uch_fid.edit(sections.uch_fid.recordCount() / 2).dl += 1;
        sections.folder.commit();
    });
}

} // namespace

int main() {
    const TempFolder small, large;
    createSections(small, 100);
    createSections(large, 100'000);
    // The temporary is constructed and destroyed inside the timed work, so each repeat opens the
    // tables anew.
    printFigure("open 100,000 sections", medianSecondsOf(3, [&] { Sections(large).uch_fid.count(); }), 0.5);
    // A ratio of two medians, which stays under 2 only if the cost of a commit hardly depends on
    // the size of the table.
    printFigure("commit one cell: 100,000 rows against 100",
                secondsToCommitOneCell(large) / secondsToCommitOneCell(small), 2, "x");
}
