#pragma once

#include "platform/diagram/placement.h"
#include "platform/diagram/stage.h"
#include "tiz10/diagram/open_scheme.h"

#include <optional>

#include <map>

namespace tiz::tiz10 {

/// `line_pol` of a section. It is kept for the user; the drawing does not depend on it.
namespace Routing {
enum : int { Downwards = 1, Upwards = 2, Diagonal = 3 };
}

/// The edits of a diagram, on an `OpenFeeder` or an `OpenLine`. Each is one step of the journal unless it
/// says otherwise. The object is only a pair of references, made for the call.
template <class Scheme>
class SchemeEditor {
public:
    using Node = typename Scheme::Node;
    using Section = typename Scheme::Section;

    SchemeEditor(Scheme& scheme, diagram::UndoJournal& journal)
        : scheme_(scheme), nodes_(scheme.tmpuzl), sections_(scheme.tmplin), journal_(journal) {}

    /// The row of the node with this number, or `noRow`.
    RowId nodeRow(int number) const;
    /// The lowest number among the nodes whose name holds the text, in any letter case.
    std::optional<int> nodeNamed(const QString& text) const;
    /// One more than the largest number of a node or of a section's end.
    int nextNumber() const;

    /// Adds a line from the node to a new one in the next free cell on the side that `direction` points to.
    /// Returns the section's row, as the other additions do.
    RowId add_vtv(int node, QPointF direction);
    /// Adds a line between two nodes.
    RowId add_lin(int start, int end);
    /// Adds a copy of the section, drawn beside it.
    RowId addParallel(RowId section);

    diagram::MoveResult moveNodes(const std::vector<int>& numbers, diagram::Cell shift);
    /// Shifts a segment of a line, or with `wholeLine` all three, by pixels at 100 %.
    void bend(const diagram::Segment& segment, QPointF shift, bool wholeLine);
    void moveLabel(const diagram::Label& label, QPointF shift);
    /// Returns whether the label is hidden now.
    bool toggleLabel(const diagram::Label& label);

    /// These two also delete every node that is left without sections, except the supply node.
    void deleteSection(RowId section);
    void deleteNode(int number);
    /// Deletes the selected nodes with their transformers, and every section that the frame touches.
    void deleteFragment(const diagram::Selection& selection);

    /// Whether a node or a section's end, such as a transformer's, has this number.
    bool isInUse(int number) const;
    /// Gives a node a number that is not in use. This cannot be undone, but the steps before it still can,
    /// unless one of them would bring the new number back.
    void renumber(int from, int to);

    /// Replaces the clipboard by the selected nodes, their transformers and the sections between them.
    /// Changes nothing in the scheme.
    void buff(const diagram::Selection& selection) const;
    /// Pastes the clipboard under new numbers, at `corner` or the first free place to its right.
    void buffp(diagram::Cell corner);

private:
    std::vector<Section> copiedSections(const diagram::Selection& selection,
                                        const std::map<int, int>& renumbered) const;
    RowId addLine(int start, int end, int routing);
    /// Deletes, in the open step, the nodes that no section touches.
    void del_uzl();

    Scheme& scheme_;
    Table<Node>& nodes_;
    Table<Section>& sections_;
    diagram::UndoJournal& journal_;
};

/// Hangs a transformer of this mark on the node, as one step. Returns its row.
RowId Add_TR(OpenFeeder& feeder, diagram::UndoJournal& journal, int node, const QString& mark);

} // namespace tiz::tiz10
