/*
 * Drives the diagram editor with pseudo-random edits and checks that the network stays consistent.
 * The fixture picks cells, rows and node numbers from a generator seeded by the test parameter,
 * editAtRandom turns one draw into an edit, an undo or a redo, and isSound then inspects the node
 * and branch tables. One test walks the journal to both ends and compares the rows; the other
 * mixes in renumberings.
 */
#include "tizoc/diagram/diagram_fixture.h"
#include "tizoc/diagram/edits/three_winding.h"

#include <random>

namespace tiz::tizoc {
namespace {

using namespace diagram;

struct RandomEdits : DiagramFixture, testing::WithParamInterface<int> {
    RandomEdits() { openChain(); }

    // Gives 1 to last: a draw of 7 with last = 3 gives 7 % 3 + 1 = 2. last must be positive, since
    // 0 would divide by zero.
    int upTo(int last) { return static_cast<int>(random() % last) + 1; }
    // Braces fix the order of the two draws, so a seed repeats the same cells with another
    // compiler.
    Cell anyCell() { return {upTo(10), upTo(8)}; }
    RowId anyOf(const TableBase& table) { return table.ids()[upTo(table.count()) - 1]; }
    int anyNumber() { return tables.uzl[anyOf(tables.uzl)].n_uzl; }

    /// Frames some cells and returns a point inside the frame.
    QPointF selectSome() {
        const Cell first = anyCell();
        select(first, first + Cell{upTo(4), upTo(3)});
        return at(first);
    }

    void useFrame(const QString& entry) {
        const QPointF inside = selectSome();
        if (editor.stage().hit(inside).kind == Hit::Frame)
            choose(inside, entry);
    }

    void mergeTwo() {
        const RowId merged = anyOf(tables.uzl);
        if (const int into = anyNumber(); into != tables.uzl[merged].n_uzl)
            editor.editor().merge(merged, into);
    }

    void reshape() {
        const RowId id = anyOf(tables.vtv);
        Branch branch = tables.vtv[id];
        branch.line_pol = 1 - branch.line_pol;
        editor.editor().storeBranch(id, branch);
    }

    void editAtRandom() {
        NetworkEditor edits = editor.editor();
        const std::function<void()> choices[] = {
            [&] { edits.add_uzl(anyCell(), state.defaults); },
            [&] { edits.add_vtv(anyNumber(), anyNumber(), state.defaults); },
            [&] { editor.add(ThreeWinding(tables, anyOf(tables.uzl))); },
            [&] { edits.buffp(anyCell()); },
            [&] { useFrame("Копировать фрагмент"); },
            [&] { useFrame("Удалить фрагмент"); },
            [&] {
                const QPointF inside = selectSome();
                drag(inside, at(anyCell()));
            },
            [&] { edits.deleteFragment({anyOf(tables.uzl)}); },
            [&] { edits.deleteBranch(anyOf(tables.vtv)); },
            [&] { mergeTwo(); },
            [&] { reshape(); },
            [&] { editor.undo(); },
            [&] { editor.redo(); },
        };
        // Several choices draw a row from vtv or uzl, which needs a table that is not empty. A
        // sound network with a branch also has its two end nodes, so testing vtv covers both.
        if (tables.vtv.isEmpty())
            editor.undo();
        else
            choices[random() % std::size(choices)]();
        editor.refresh();
    }

    bool isSound() const {
        // A size of 1 rules out a missing number as well as a duplicate, so a branch end also has
        // to exist.
        const auto isUnique = [&](int number) { return tables.uzl.under({number}).size() == 1; };
        return std::ranges::all_of(tables.uzl, [&](const Node& node) { return isUnique(node.n_uzl); }) &&
               std::ranges::all_of(tables.vtv, [&](const Branch& branch) {
                   return branch.nvn != branch.nvk && isUnique(branch.nvn) && isUnique(branch.nvk);
               });
    }

    auto liveRows() const { return std::pair(tables.uzl.rows(), tables.vtv.rows()); }

    void redoAll() {
        while (editor.journal().canRedo())
            editor.redo();
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomEdits, AreUndoneToTheStartAndRedoneToTheEnd) {
    const auto start = liveRows();
    for (int edit = 0; edit < 150; ++edit) {
        editAtRandom();
        ASSERT_TRUE(isSound()) << "edit " << edit;
    }
    // The last random steps may have been undos; without this the recorded end could lie before
    // the journal's end, and the final redoAll would run past it.
    redoAll();
    const auto end = liveRows();
    while (editor.journal().canUndo()) {
        editor.undo();
        ASSERT_TRUE(isSound());
    }
    EXPECT_TRUE(liveRows() == start);
    redoAll();
    EXPECT_TRUE(liveRows() == end);
}

TEST_P(RandomEdits, StaySoundAmongRenumberings) {
    for (int edit = 0; edit < 300; ++edit) {
        if (upTo(3) == 1)
            editor.undo();
        editAtRandom();
        // The new number has to be free, and a branch has to exist so that anyOf finds a node.
        if (const int number = upTo(15);
            upTo(5) == 1 && !tables.vtv.isEmpty() && tables.uzl.find({number}) == noRow)
            editor.editor().renumber(anyOf(tables.uzl), number);
        ASSERT_TRUE(isSound()) << "edit " << edit;
    }
}

// Range excludes its upper bound: the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(1, 9));

} // namespace
} // namespace tiz::tizoc
