/*
 * Drives the diagram editor of a small feeder with simulated mouse input and direct calls, and
 * checks its nodes, sections, scene and messages. The fixture opens the editor on a feeder stored
 * in a temporary folder; the edits go to the working tables tmpuzl and tmplin, and closing writes
 * them back. Presses, drags and menu choices pass through SchemeDiagram, whose scene supplies the
 * coordinates for the next input. The last test skips the mouse and applies random edits through
 * SchemeEditor, with a journal of its own, to compare full undo and redo with the recorded states.
 */
#include "support/printers.h"
#include "tiz10/diagram/scheme_diagram.h"
#include "tiz10/support/test_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace tiz::tiz10 {
namespace {

using namespace diagram;
using Ends = std::vector<std::pair<int, int>>;

/// The editor of a feeder with nodes 0-3 in row 2 from column 1, node 4 under node 1, and a transformer 3-5.
class EditingTest : public testing::Test, public TestFolder {
protected:
    // The sections get rows 1 to 5 in this order, and the tests address them by these numbers.
    // Node 5, the far end of the transformer, has no row among the nodes, so there are five nodes,
    // 0 to 4.
    EditingTest() {
        open(addFeeder(tables, centre, {wire(0, 1), wire(1, 2), wire(2, 3), wire(1, 4), transformer(3, 5)}));
    }

    // The key is taken by value because emplace() destroys the old editor first, and callers pass
    // the owner() of that very editor.
    void open(const KeyChain key, DiagramMode mode = DiagramMode::Edit) {
        editor.emplace(context, state, key, mode,
                       DiagramHost{.showSection = [this](RowId row) { shownSection = row; }});
        editor->refresh();
    }

    Table<FeederNode>& nodes() { return editor->feeder()->tmpuzl; }
    Table<FeederSection>& sections() { return editor->feeder()->tmplin; }
    const Scene& scene() const { return editor->stage().scene(); }

    // Doubles as a check: a node number that occurs twice fails the test. Calling it without using
    // the result is therefore meaningful.
    std::map<int, Cell> cells() {
        std::map<int, Cell> found;
        for (const FeederNode& node : nodes())
            EXPECT_TRUE(found.emplace(node.nyzl, cellOf(node)).second) << "node " << node.nyzl << " twice";
        return found;
    }

    // Keeps the order of the rows, so that back() is the section added last.
    Ends ends() {
        Ends found;
        for (const FeederSection& section : sections())
            found.emplace_back(section.nyzln, section.nyzlk);
        return found;
    }

    // Uses the current viewport, so the point stays right after scrolling or zooming. A node
    // without a cell makes at() throw.
    QPointF at(int node) { return scene().viewport.centre(cells().at(node)); }

    void drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton) {
        editor->press(button, from);
        if (button == Qt::LeftButton)
            editor->drag(to);
        editor->release(button, to);
    }
    void click(QPointF point, Qt::MouseButton button = Qt::LeftButton) { drag(point, point, button); }
    // Draws a frame from above left of the first node to below right of the last, so the last must
    // not lie above or to the left of the first.
    void select(int first, int last) { drag(at(first) - QPointF(20, 40), at(last) + QPointF(20, 20)); }

    // Runs the first item with this text. The middle button is pressed and not released, since
    // press() itself returns the menu.
    void choose(QPointF point, const QString& item) {
        for (const MenuItem& offered : editor->press(Qt::MiddleButton, point))
            if (offered.text == item)
                return offered.action();
        FAIL() << "no item " << item;
    }

    /// Every value of the live rows but the bus lengths, which drawing raises for good.
    QVariantList liveRows() {
        QVariantList values;
        for (const TableBase* table : std::initializer_list<const TableBase*>{&nodes(), &sections()})
            for (const RowId id : table->ids())
                for (const Column& column : table->columns())
                    if (column.name != "bus_s")
                        values << table->value(id, column);
        return values;
    }

    // Initialised before the constructor body, which needs it to add the feeder.
    KeyChain centre = addCentre(tables, addDistrict(tables));
    // Declared before the editor, so it is destroyed after the editor that works with it.
    DiagramState state;
    std::optional<SchemeDiagram> editor;
    RowId shownSection = noRow;
};

TEST_F(EditingTest, ANewBranchGoesToTheNextFreeCellOnThePressedSide) {
    const auto add = [&](int node, QPointF side) {
        // Needed for each branch, because the mode returns to None once one has been added.
        editor->toggleAddMode(AddMode::Branch);
        click(at(node) + side);
        return cells().at(state.nom1);
    };
    // Cells are column and row: node 0 is at (1, 2), so the cell above is (1, 1). The new node is
    // number 6, as 5 belongs to the transformer.
    EXPECT_EQ(add(0, {0, -20}), (Cell{1, 1}));
    EXPECT_EQ(add(6, {-2, -25}), (Cell{1, 2} + Cell{2, 2})); // no room above; (1, 2) and (2, 3) are taken
    EXPECT_EQ(add(3, {-20, 0}), (Cell{5, 2}));
    EXPECT_EQ(sections()[6].line_pol, Routing::Upwards);
    EXPECT_EQ(sections()[shownSection].kodel, "AC- 70");
    EXPECT_EQ(state.padduzl, AddMode::None);

    editor->toggleAddMode(AddMode::Branch);
    click(at(2));
    click({900, 500});
    EXPECT_EQ(user.statuses, QStringList{"Выберите точку, находящуюся ближе к узлу"});
    // Five nodes and three branches make 8; the last two clicks add none.
    EXPECT_EQ(nodes().count(), 8);
}

TEST_F(EditingTest, AConnectionJoinsAnyNodesButTheSupply) {
    const QPointF near(-10, 10);
    editor->toggleAddMode(AddMode::Connection);
    // Starting at the supply node is refused, and so is ending on empty ground. After the second
    // refusal the line still hangs on the pointer, and the third drag completes the connection.
    drag(at(0) + near, at(4) + near);
    drag(at(4) + near, {900, 500});
    EXPECT_EQ(user.statuses.size(), 2);
    EXPECT_TRUE(editor->stage().rubberLine());
    drag(at(4) + near, at(2));
    EXPECT_EQ(ends().back(), std::pair(4, 2));
    EXPECT_EQ(sections().count(), 6);
}

TEST_F(EditingTest, ATransformerTakesItsNodesName) {
    // Row 1 holds node 0, the node clicked below; its name and "-Т" make "ЦП-Т".
    nodes().edit(1).nazv = "ЦП";
    editor->toggleAddMode(AddMode::Transformer);
    click(at(0));
    EXPECT_EQ(ends().back(), std::pair(0, 6));
    EXPECT_EQ(sections()[shownSection].name, "ЦП-Т");
    EXPECT_EQ(scene().pic.size(), 2U);
}

TEST_F(EditingTest, ADropOnATakenCellOrOffTheGridIsRefused) {
    // The drops hit the cell of node 1, the area left of the grid, and node 4's own cell. The last
    // one moves nothing and needs no message, so three drops give two.
    for (const QPointF travel : {QPointF(0, -120), QPointF(-360, 0), QPointF(80, 50)}) {
        select(4, 4);
        drag(at(4), at(4) + travel);
    }
    EXPECT_EQ(user.statuses,
              (QStringList{"Невозможно переместить выделенную область на занятое поле",
                           "Невозможно переместить выделенную область на занятое поле или вне экрана"}));
    EXPECT_FALSE(editor->journal().canUndo());
}

TEST_F(EditingTest, ADoubleClickOnALabelIsNoEditToUndo) {
    const QVariantList before = liveRows();
    ASSERT_FALSE(scene().labs.empty());
    // Iterates over a copy, because the clicks may redraw the scene and replace its labels.
    for (const Label& label : std::vector(scene().labs)) {
        click(label.box.center());
        click(label.box.center());
    }
    EXPECT_FALSE(editor->journal().canUndo());
    EXPECT_EQ(liveRows(), before);
}

TEST_F(EditingTest, OffsetsAreStoredInPixelsOfTheNormalZoom) {
    editor->zoomTo(Zoom::Percent150);
    // The first drag crosses the line with a frame to select it, the second moves it by (15, 30)
    // screen pixels.
    const auto bend = [&](QPointF onLine) {
        drag(onLine + QPointF(-20, 8), onLine + QPointF(20, -8)); // from below, where no label is
        drag(onLine, onLine + QPointF(15, 30));
    };
    state.psector = false;
    bend(at(0) + QPointF(150, 0));
    state.psector = true;
    bend(at(1) + QPointF(150, 0));
    const auto offsets = [&](RowId id) {
        return std::array{sections()[id].diff_h, sections()[id].diff_v, sections()[id].diff_h1};
    };
    // At 150 % the travel becomes 15 / 1.5 = 10 and 30 / 1.5 = 20. Without psector only the
    // vertical part is stored, with it diff_h and diff_h1 take the 10 as well.
    EXPECT_EQ(offsets(1), (std::array{0.0, 20.0, 0.0}));
    EXPECT_EQ(offsets(2), (std::array{10.0, 20.0, 10.0}));

    // The label has stepped off its node's bus; the offset keeps it where it is dropped.
    const QPointF spacing = scene().labs[0].spacing;
    const QPointF label = scene().labs[0].box.center();
    drag(label, label + QPointF(30, 0));
    click(label + QPointF(30, 0), Qt::RightButton);
    EXPECT_EQ(nodes()[1].text_h, (30 + spacing.x()) / 1.5);
    EXPECT_EQ(nodes()[1].pr_text, 1);
}

TEST_F(EditingTest, TheWheelStretchesEveryBusButTheSupplyNodes) {
    editor->turnWheel(0, 1);
    editor->turnWheel(1, 1);
    editor->turnWheel(2, -1);
    // Rows 1 to 3 are nodes 0 to 2. The supply node ignores the turn, node 1 grows by one step,
    // and node 2 stays at 0 because a bus cannot get shorter than that.
    EXPECT_EQ((std::array{nodes()[1].bus_s, nodes()[2].bus_s, nodes()[3].bus_s}), (std::array{0, 1, 0}));
    EXPECT_EQ(scene().shaps[1].box, QRectF(222, 166, 16, 8));
}

TEST_F(EditingTest, ARightClickThatDoesNotScrollBlocksTheRubberBand) {
    click({900, 500}, Qt::RightButton);
    select(4, 4);
    EXPECT_FALSE(editor->stage().frame());
    // Ten pixels to the left are enough to scroll by one column, and after a right drag that
    // scrolls the frame works again.
    drag({900, 500}, {890, 500}, Qt::RightButton);
    EXPECT_EQ(scene().viewport.scroll, (Scroll{1, 0}));
    select(2, 2);
    EXPECT_EQ(editor->stage().selection().nodes, std::vector{2});
}

TEST_F(EditingTest, APastedFragmentHoldsOnlySectionsBetweenItsNodesAndLandsAtThePointer) {
    // The section now runs from 2 to 4. Node 2 is in the fragment and node 4 is not, so it must be
    // missing from the pasted sections.
    sections().edit(4).nyzln = 2; // leaves the fragment, with a whole leg inside the frame
    sections().edit(4).diff_v = -100;
    editor->refresh();
    drag(at(2) - QPointF(20, 40), at(3) + QPointF(20, 30));
    choose(at(2), "Копировать фрагмент");

    editor->scrollTo({5, 0}); // by 7 columns
    choose({60, 400}, "Вставить фрагмент");
    choose({60, 380}, "Вставить фрагмент");
    // Each paste brings the line and the transformer. The numbers start two above the highest in
    // use: 7 after 5, then 11 after 9.
    EXPECT_EQ(ends(), (Ends{{0, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 5}, {7, 8}, {8, 9}, {11, 12}, {12, 13}}));
    EXPECT_EQ(cells().at(7), (Cell{8, 4}));
    // Both pointers lie in cell (8, 4). The first paste fills (8, 4) and (9, 4), so the second
    // moves on to (10, 4).
    EXPECT_EQ(cells().at(11), (Cell{10, 4}));
    EXPECT_TRUE(tables.buf4u.isEmpty());
}

TEST_F(EditingTest, DeletionsTakeWhatHangsOnThem) {
    select(3, 3);
    choose(at(3), "Удалить фрагмент");
    EXPECT_EQ(ends(), (Ends{{0, 1}, {1, 2}, {1, 4}}));
    editor->undo();

    EXPECT_FALSE(editor->deleteNode(0));
    EXPECT_TRUE(editor->deleteNode(1));
    EXPECT_EQ(ends(), (Ends{{2, 3}, {3, 5}}));
    // Node 4 hung on node 1 alone and goes too, while the supply stays even without a section.
    EXPECT_EQ(cells().size(), 3U); // 0, 2 and 3
}

TEST_F(EditingTest, UndoingTheDeletionOfTheLastSectionGivesOneNodeOne) {
    // A feeder without sections opens with one ready section from node 0 to node 1.
    open(addFeeder(tables, centre));
    EXPECT_EQ(sections()[1].kodel, "AC-70");
    editor->deleteSection(1);
    editor->undo();
    // The undo must bring node 1 back once; cells() would report a second one.
    EXPECT_EQ(cells(), (std::map<int, Cell>{{0, {1, 2}}, {1, {2, 2}}}));
}

TEST_F(EditingTest, RenumberingKeepsTheJournalSound) {
    EXPECT_FALSE(editor->renumberNode(0, 9));
    EXPECT_FALSE(editor->renumberNode(1, 2));
    // Number 5 counts as taken although the transformer's end has no node row.
    EXPECT_FALSE(editor->renumberNode(1, 5));
    EXPECT_EQ(user.statuses.last(), "Такой узел уже существует в схеме");

    editor->deleteSection(4);
    EXPECT_TRUE(editor->renumberNode(1, 12));
    editor->undo();
    // The section was deleted as 1-4 and returns as 12-4, so renumbering must also change the rows
    // kept in the journal.
    EXPECT_EQ(ends(), (Ends{{0, 12}, {12, 2}, {2, 3}, {12, 4}, {3, 5}}));

    editor->redo();
    // After the redo, number 4 is free in the scheme, but the journal still holds the deleted node
    // 4. An undo would give two nodes the same number, so the journal is emptied.
    EXPECT_TRUE(editor->renumberNode(12, 4));
    EXPECT_FALSE(editor->journal().canUndo());
}

TEST_F(EditingTest, ANewLayoutEmptiesTheJournal) {
    editor->deleteSection(4);
    editor->layOutAnew();
    // Has nothing to undo: node 4 and its section stay deleted, which leaves four of each.
    editor->undo();
    EXPECT_EQ(cells().size(), 4U);
    EXPECT_EQ(sections().count(), 4);
}

TEST_F(EditingTest, SearchByNameFindsTheLowestNumberForOneRefresh) {
    nodes().edit(5).nazv = "Новая ШКОЛА";
    nodes().edit(4).nazv = "школа";
    editor->findByName();
    EXPECT_EQ(user.statuses, QStringList{"Такого узла нет"});
    // The search ignores letter case and the leading space and accepts a part of the name, so both
    // nodes match.
    state.nazvuv = " Школ";
    editor->findByName();
    EXPECT_EQ(state.nom1, std::min(nodes()[4].nyzl, nodes()[5].nyzl));
    const auto redNodes = [&] { return std::ranges::count(scene().shaps, c_red, &NodeShape::colour); };
    EXPECT_EQ(redNodes(), 1);
    editor->refresh();
    EXPECT_EQ(redNodes(), 0);
}

TEST_F(EditingTest, AFoundNodeStaysRedWhileTheWindowTakesANewSize) {
    const auto redNodes = [&] {
        std::vector<int> red;
        for (const NodeShape& node : scene().shaps)
            if (node.colour == c_red)
                red.push_back(node.nomer);
        return red;
    };
    state.nom1 = 3;
    editor->findByNumber();
    // A resize draws the scene again but must not count as the refresh that ends the marking.
    for (const QSize form : {QSize(1364, 646), QSize(640, 480), QSize(1900, 1000)}) {
        editor->resize(form);
        EXPECT_EQ(redNodes(), std::vector{3}) << form.width() << " x " << form.height();
    }
    editor->refresh();
    EXPECT_EQ(redNodes(), std::vector<int>{}) << "until the next refresh";
}

TEST_F(EditingTest, ClosingWritesToTheSchemeThatWasOpened) {
    const KeyChain opened = editor->feeder()->owner();
    const KeyChain line = addLine(tables, opened, {span(0, 1)});
    // Moves the current position to another line, which closing must not take for the target.
    // Deleting section 4 removes node 4 as well, hence four sections and four nodes under the
    // feeder.
    enter(line);
    editor->deleteSection(4);
    editor->close();
    EXPECT_EQ(tables.uch_fid.under(opened).size(), 4U);
    EXPECT_EQ(tables.uch_uzf.under(opened).size(), 4U);
    EXPECT_EQ(tables.uch_04.under(line).size(), 1U);
}

TEST_F(EditingTest, TheViewerNeedsSectionsAndTwoNodes) {
    const KeyChain bare = addFeeder(tables, centre);
    // A feeder without sections is refused silently, a line without sections with a message.
    EXPECT_FALSE(mayOpenDiagram(context, bare, DiagramMode::View));
    EXPECT_TRUE(user.messages.isEmpty());
    EXPECT_FALSE(mayOpenDiagram(context, addLine(tables, bare), DiagramMode::View));
    EXPECT_EQ(user.messages, QStringList{"Для данной линии не заведены участки!"});

    // The transformer's far end is not a node of the scheme, so a single node is left, too few for
    // a drawing.
    open(addFeeder(tables, centre, {transformer(0, 1)}), DiagramMode::View);
    EXPECT_EQ(user.statuses, QStringList{"Cхема не задана"});
    EXPECT_THAT(editor->caption(), HasText("Схема не задана"));
}

TEST_F(EditingTest, RandomEditsAreUndoneAndRedoneExactly) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        open(editor->feeder()->owner());
        std::mt19937 random(seed);
        // The count must not be zero, so anySection() needs at least one section. Nodes never run
        // out, since the supply cannot be deleted.
        const auto upTo = [&](std::size_t count) { return static_cast<int>(random() % count); };
        const auto anyNode = [&] { return nodes()[nodes().ids()[upTo(nodes().count())]].nyzl; };
        const auto anySection = [&] { return sections().ids()[upTo(sections().count())]; };
        const auto anyPoint = [&] { return QPointF(upTo(1200), upTo(600)); };
        const auto anySelection = [&] {
            return Selection{{anyNode(), anyNode()}, {anySection()}, {anySection()}};
        };
        UndoJournal journal;
        SchemeEditor edit(*editor->feeder(), journal);
        // Entry 0 adds a branch and must stay first, as the loop below relies on it. Undo and redo
        // are in the list too, so the edits also start from the middle of the journal.
        const std::vector<std::function<void()>> edits{
            [&] { edit.add_vtv(anyNode(), anyPoint() - anyPoint()); },
            [&] { edit.add_lin(anyNode(), anyNode()); },
            [&] { Add_TR(*editor->feeder(), journal, anyNode(), "TM- 400"); },
            [&] { edit.addParallel(anySection()); },
            [&] {
                // Moves by -2 to 2 cells in both directions, so many targets are taken or off the
                // grid.
                edit.moveNodes({anyNode(), anyNode()}, {upTo(5) - 2, upTo(5) - 2});
            },
            [&] { edit.bend({.record = anySection(), .role = RunRole::Middle}, anyPoint(), upTo(2) == 0); },
            [&] { edit.moveLabel({.record = edit.nodeRow(anyNode())}, anyPoint()); },
            [&] { edit.toggleLabel({.owner = LabelOwner::Branch, .record = anySection()}); },
            [&] { edit.deleteSection(anySection()); },
            [&] { edit.deleteNode(std::max(anyNode(), 1)); },
            [&] { edit.deleteFragment(anySelection()); },
            [&] {
                // Copy and paste count as one edit, so that there is always a fragment to paste.
                // The target runs from cell 1 to 5, as the grid starts at 1.
                edit.buff(anySelection()), edit.buffp({1 + upTo(5), 1 + upTo(5)});
            },
            [&] { journal.UNDO_GR(); },
            [&] { journal.REDO_GR(); },
        };

        const QVariantList before = liveRows();
        for (int i = 0; i < 80; ++i) {
            // Without sections most edits have nothing to choose from, so a branch is added first.
            edits[sections().isEmpty() ? 0 : upTo(edits.size())]();
            cells(); // no number twice
        }
        // The random edits may end on an undo, with steps left to redo. A new branch discards
        // those, so that the state recorded next is the one a full redo must reach.
        edits[0]();
        const QVariantList after = liveRows();
        while (journal.canUndo())
            journal.UNDO_GR();
        // Holds only if the journal keeps all the steps back to the opening of the feeder.
        EXPECT_TRUE(liveRows() == before) << "seed " << seed;
        while (journal.canRedo())
            journal.REDO_GR();
        EXPECT_TRUE(liveRows() == after) << "seed " << seed;
    }
}

} // namespace
} // namespace tiz::tiz10
