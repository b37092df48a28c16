/*
 * Changes the node and section tables of a scheme through the undo journal. Sections refer to
 * their ends by node number, not by row, so adding, deleting and renumbering must keep nyzln and
 * nyzlk in step with the nodes. Adding and deleting open one journal step and then record their
 * rows, which lets Undo take back the whole edit; helpers such as addLine() and del_uzl() rely on
 * the caller's step. A transformer's far end is a number without a node row, so searches for
 * numbers look through the sections too.
 */
#include "tiz10/diagram/scheme_editor.h"

#include "platform/base/text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tiz::tiz10 {

using namespace diagram;

namespace {

constexpr int cellsTriedForNode = 21;
constexpr int placesTriedForFragment = 51;
constexpr double parallelOffset = 4; ///< px at 100 %

bool isTransformer(const FeederSection& section) {
    return section.isTransformer();
}

// Lets the shared templates compile for 0.4 kV lines and simply find no transformers there.
bool isTransformer(const LineSection&) {
    return false;
}

bool touches(const SchemeSection& section, int node) {
    return section.nyzln == node || section.nyzlk == node;
}

/// A new branch goes to the right whichever side was pressed, and down where there is no room above.
Cell stepTowards(QPointF direction, Cell from) {
    // A tie goes right. A press at (-40, 10) also gives {1, 0}, and one straight above a node in
    // row 1 gives {0, 1}, since row 0 would be off the grid.
    if (std::abs(direction.x()) >= std::abs(direction.y()))
        return {1, 0};
    return direction.y() > 0 || from.row < 2 ? Cell{0, 1} : Cell{0, -1};
}

} // namespace

// Gives noRow for an unknown number, so a caller that is not sure of the node must check before
// indexing with the result.
template <class Scheme>
RowId SchemeEditor<Scheme>::nodeRow(int number) const {
    return nodes_.firstWhere([number](const Node& node) { return node.nyzl == number; });
}

template <class Scheme>
std::optional<int> SchemeEditor<Scheme>::nodeNamed(const QString& text) const {
    const QString wanted = trimBlanks(text);
    // The first match seeds the minimum through value_or(): matches 9 and then 4 give 9, then 4.
    // Blank text has to be excluded, because an empty string is contained in any name.
    std::optional<int> lowest;
    for (const Node& node : nodes_)
        if (!wanted.isEmpty() && node.nazv.contains(wanted, Qt::CaseInsensitive))
            lowest = std::min(node.nyzl, lowest.value_or(node.nyzl));
    return lowest;
}

// Scans the sections as well, or a transformer's end could be given out twice: with nodes up to 5
// and a transformer ending at 8 the result is 9. An empty scheme gives 1.
template <class Scheme>
int SchemeEditor<Scheme>::nextNumber() const {
    int largest = 0;
    for (const Node& node : nodes_)
        largest = std::max(largest, node.nyzl);
    for (const Section& section : sections_)
        largest = std::max({largest, section.nyzln, section.nyzlk});
    return largest + 1;
}

// Opens no journal step, so that add_vtv() can put the node and its line into one. Callers must
// open it first.
template <class Scheme>
RowId SchemeEditor<Scheme>::addLine(int start, int end, int routing) {
    Section line = scheme_.newLine();
    line.nyzln = start;
    line.nyzlk = end;
    line.name = "Новая";
    line.line_pol = routing;
    return journal_.add(sections_, line);
}

template <class Scheme>
RowId SchemeEditor<Scheme>::add_vtv(int node, QPointF direction) {
    const Cell from = cellOf(nodes_[nodeRow(node)]);
    const Cell step = stepTowards(direction, from);
    const std::set<Cell> taken = takenCells(nodes_);
    Cell cell = from + step;
    // Searches diagonally: from {3, 4} with a step to the right it tries {4, 4}, then {5, 5}.
    // After 21 moves the cell reached is used without a further check.
    for (int tried = 0; tried < cellsTriedForNode && taken.contains(cell); ++tried)
        cell = cell + Cell{1, 1};

    Node added = scheme_.newNode();
    added.nyzl = nextNumber();
    added.nazv = "Новый";
    putInCell(added, cell);
    journal_.openStep();
    journal_.add(nodes_, added);
    return addLine(node, added.nyzl, step.row < 0 ? Routing::Upwards : Routing::Downwards);
}

template <class Scheme>
RowId SchemeEditor<Scheme>::add_lin(int start, int end) {
    journal_.openStep();
    return addLine(start, end, Routing::Downwards);
}

template <class Scheme>
RowId SchemeEditor<Scheme>::addParallel(RowId section) {
    Section copy = sections_[section];
    // The copy keeps both end nodes, so without its own offsets it would be drawn over the
    // original. Its diff_h1 stays as copied.
    copy.diff_h = copy.diff_v = parallelOffset;
    journal_.openStep();
    return journal_.add(sections_, copy);
}

template <class Scheme>
MoveResult SchemeEditor<Scheme>::moveNodes(const std::vector<int>& numbers, Cell shift) {
    const std::set<int> moved(numbers.begin(), numbers.end());
    const RowIds rows = nodes_.where([&](const Node& node) { return moved.contains(node.nyzl); });
    // The qualifier is needed, because the member of the same name hides the free function.
    return diagram::moveNodes(journal_, nodes_, rows, shift);
}

// A leg takes the horizontal part of the shift and the middle run the vertical part. With (6, -3)
// on a Middle segment, diff_v alone is shifted, by -3; wholeLine shifts the three offsets
// together.
template <class Scheme>
void SchemeEditor<Scheme>::bend(const Segment& segment, QPointF shift, bool wholeLine) {
    journal_.openStep();
    if (wholeLine || segment.role == RunRole::StartLeg)
        shiftOffset(journal_, sections_, segment.record, &Section::diff_h, shift.x());
    if (wholeLine || segment.role == RunRole::Middle)
        shiftOffset(journal_, sections_, segment.record, &Section::diff_v, shift.y());
    if (wholeLine || segment.role == RunRole::EndLeg)
        shiftOffset(journal_, sections_, segment.record, &Section::diff_h1, shift.x());
}

template <class Scheme>
void SchemeEditor<Scheme>::moveLabel(const Label& label, QPointF shift) {
    diagram::moveLabel(journal_, nodes_, sections_, label, shift);
}

template <class Scheme>
bool SchemeEditor<Scheme>::toggleLabel(const Label& label) {
    return diagram::toggleLabel(journal_, nodes_, sections_, label);
}

// Removes nodes that no section names any more, within the step the caller has opened. It must run
// after the sections are removed. Node 0 is kept even when nothing is attached to it.
template <class Scheme>
void SchemeEditor<Scheme>::del_uzl() {
    std::set<int> used;
    for (const Section& section : sections_)
        used.insert({section.nyzln, section.nyzlk});
    for (const RowId id :
         nodes_.where([&](const Node& node) { return node.nyzl > 0 && !used.contains(node.nyzl); }))
        journal_.remove(nodes_, id);
}

template <class Scheme>
void SchemeEditor<Scheme>::deleteSection(RowId section) {
    journal_.openStep();
    journal_.remove(sections_, section);
    del_uzl();
}

// Neighbours can disappear as well: in a chain 1-2-3 with no other sections, deleting 2 removes
// both sections, and del_uzl() then removes 1 and 3. The number must belong to an existing node.
template <class Scheme>
void SchemeEditor<Scheme>::deleteNode(int number) {
    journal_.openStep();
    journal_.remove(nodes_, nodeRow(number));
    for (const RowId id :
         sections_.where([number](const Section& section) { return touches(section, number); }))
        journal_.remove(sections_, id);
    del_uzl();
}

template <class Scheme>
void SchemeEditor<Scheme>::deleteFragment(const Selection& selection) {
    const std::set<int> selected(selection.nodes.begin(), selection.nodes.end());
    // The supply node stays even when it is selected. Nodes outside the selection also stay if
    // they lose their last section, as del_uzl() is not called here.
    const auto goes = [&](int node) { return node > 0 && selected.contains(node); };
    journal_.openStep();
    for (const RowId id : nodes_.where([&](const Node& node) { return goes(node.nyzl); }))
        journal_.remove(nodes_, id);
    for (const RowId id :
         sections_.where([&](const Section& one) { return isTransformer(one) && goes(one.nyzln); }))
        journal_.remove(sections_, id);
    for (const RowId id : selection.touched)
        journal_.remove(sections_, id);
}

template <class Scheme>
bool SchemeEditor<Scheme>::isInUse(int number) const {
    return nodeRow(number) != noRow || std::ranges::any_of(sections_, [number](const Section& section) {
               return touches(section, number);
           });
}

template <class Scheme>
void SchemeEditor<Scheme>::renumber(int from, int to) {
    bool wasUsed = false;
    const auto rename = [&](int& number) {
        // Tested before the assignment, or a row just renamed would itself count as an earlier use
        // of the new number.
        wasUsed = wasUsed || number == to;
        number = number == from ? to : number;
    };
    // Marked rows too, because Undo and Redo bring them back.
    for (RowId id = 1; id <= nodes_.recordCount(); ++id)
        rename(nodes_.edit(id).nyzl);
    for (RowId id = 1; id <= sections_.recordCount(); ++id) {
        rename(sections_.edit(id).nyzln);
        rename(sections_.edit(id).nyzlk);
    }
    // After the caller's isInUse() check, such a use can come from a marked row. Renaming 4 to 9
    // while a deleted 9 could still return would lead to two nodes 9, so the steps are dropped.
    if (wasUsed)
        journal_.clear();
}

template <class Scheme>
void SchemeEditor<Scheme>::buff(const Selection& selection) const {
    std::vector<Node> nodes;
    std::map<int, int> renumbered; // the copied nodes become 1, 2, …; their transformers' ends follow
    // Skips numbers without a row and repeated ones. Nodes 5, 8 and 12 become 1, 2 and 3, the size
    // of the vector after each push.
    for (const int number : selection.nodes)
        if (const RowId id = nodeRow(number); id != noRow && !renumbered.contains(number)) {
            nodes.push_back(nodes_[id]);
            nodes.back().nyzl = renumbered[number] = static_cast<int>(nodes.size());
        }
    moveToFirstCell(nodes);

    scheme_.clipboardNodes().replaceAll(nodes);
    scheme_.clipboardSections().replaceAll(copiedSections(selection, renumbered));
}

/// The lines between the copied nodes and the transformers at them, under the nodes' new numbers.
template <class Scheme>
auto SchemeEditor<Scheme>::copiedSections(const Selection& selection,
                                          const std::map<int, int>& renumbered) const
    -> std::vector<Section> {
    std::vector<Section> sections;
    // Takes the section by value, so the table's row keeps its numbers. The start must be in the
    // map, since at() throws otherwise; both callers have checked that.
    const auto copy = [&](Section section, int end) {
        section.nyzln = renumbered.at(section.nyzln);
        section.nyzlk = end;
        sections.push_back(section);
    };
    for (const Section& line : sections_.rows(selection.enclosed))
        if (renumbered.contains(line.nyzln) && renumbered.contains(line.nyzlk))
            copy(line, renumbered.at(line.nyzlk));
    std::vector<Section> transformers = sections_.rows(sections_.where([&](const Section& section) {
        return isTransformer(section) && renumbered.contains(section.nyzln);
    }));
    // A stable sort keeps the table's order among transformers at the same node.
    std::ranges::stable_sort(transformers, {},
                             [&](const Section& section) { return renumbered.at(section.nyzln); });
    // Transformer ends continue after the nodes: with 3 copied nodes the first transformer ends at
    // 4 and the next at 5.
    int lastNumber = static_cast<int>(renumbered.size());
    for (const Section& transformer : transformers)
        copy(transformer, ++lastNumber);
    return sections;
}

template <class Scheme>
void SchemeEditor<Scheme>::buffp(Cell corner) {
    // Taken once, before rows are added, and applied to nodes and sections alike so that they
    // still match. If the largest number is 7, the offset is 8 and the copied node 1 becomes 9.
    const int offset = nextNumber();

    journal_.openStep();
    for (Node& node : fragmentAt(corner, scheme_.clipboardNodes(), nodes_, placesTriedForFragment)) {
        node.nyzl += offset;
        journal_.add(nodes_, node);
    }
    // Iterates over copies, which leaves the clipboard's own numbers unchanged for another paste.
    for (Section section : scheme_.clipboardSections()) {
        section.nyzln += offset;
        section.nyzlk += offset;
        journal_.add(sections_, section);
    }
}

// The member definitions are in this source file, so a further kind of scheme needs its own
// instantiation here to link.
template class SchemeEditor<OpenFeeder>;
template class SchemeEditor<OpenLine>;

// Adds a section and no node: its far end is just the next free number. The given node must exist,
// because its name is read for the transformer's; a node named "12" gives "12-Т".
RowId Add_TR(OpenFeeder& feeder, UndoJournal& journal, int node, const QString& mark) {
    constexpr int middleTap = 3;
    constexpr int tapSteps = 2;
    const SchemeEditor editor(feeder, journal);
    FeederSection transformer;
    transformer.nyzln = node;
    transformer.nyzlk = editor.nextNumber();
    transformer.name = trimBlanks(feeder.tmpuzl[editor.nodeRow(node)].nazv) + "-Т";
    transformer.tip_el = ElementKind::Transformer;
    transformer.kodel = mark;
    transformer.tip_nagr = LoadKind::Proportional;
    transformer.n_otv = middleTap;
    transformer.k_otv = tapSteps;
    journal.openStep();
    return journal.add(feeder.tmplin, transformer);
}

} // namespace tiz::tiz10
