/*
 * Gives the nodes of a scheme their cells from the tree that its sections form. Both entry points
 * sort the sections by start node, let layOutTree compute the cells and write rows through a
 * NodeWriter. The writer first drops rows that cannot be kept, then takes the missing nodes, and
 * last removes those the layout does not know. For feeders a Dodger also moves new nodes away from
 * certain kept cells.
 */
#include "tiz10/diagram/layout.h"

#include "platform/diagram/placement.h"
#include "tiz10/diagram/tree_layout.h"

#include <algorithm>
#include <map>
#include <set>

namespace tiz::tiz10 {

using diagram::Cell;

namespace {

// The sort is stable, so sections leaving the same node keep their table order. That order decides
// which section names a node when several could.
template <class Section>
std::vector<Section> byStartNode(std::vector<Section> sections) {
    std::ranges::stable_sort(sections, {}, &Section::nyzln);
    return sections;
}

template <class Section>
TreeLayout layOut(const std::vector<Section>& lines) {
    std::vector<LayoutBranch> branches;
    for (const Section& line : lines)
        branches.push_back({line.nyzln, line.nyzlk, line.posih});
    return layOutTree(branches);
}

// A section that starts and ends at one node adds no node of its own in the loops below.
bool isLoop(const SchemeSection& section) {
    return section.nyzln == section.nyzlk;
}

/// The node rows of one scheme while a layout is written into them.
template <class Node>
class NodeWriter {
public:
    /// Deletes the rows that cannot be kept. New rows start as copies of `blank`.
    NodeWriter(Table<Node>& nodes, const KeyChain& key, Layout mode, Node blank)
        : nodes_(nodes), key_(key), mode_(mode), blank_(std::move(blank)) {
        // Appended rows are copies of the blank, so without the key they would belong to no
        // scheme.
        setKey(blank_, key);
        // Complete stays under the key because the table may hold other schemes as well. Rebuild
        // clears the whole table, so it must be given one that holds this scheme alone.
        for (const RowId id : mode == Layout::Complete ? nodes.under(key) : nodes.ids()) {
            if (mode == Layout::Complete && diagram::cellOf(nodes[id]).placed()) {
                kept_.push_back(diagram::cellOf(nodes[id]));
                numbers_.insert(nodes[id].nyzl);
            } else {
                // In Complete mode this hits rows without a valid cell. Their numbers are then
                // lacking, so a node still in use comes back as a new row with a cell from the
                // layout.
                nodes.remove(id);
            }
        }
    }

    const std::vector<Cell>& keptCells() const { return kept_; }
    bool lacks(int number) const { return !numbers_.contains(number); }

    // Does not look for duplicates itself: callers ask lacks() first, and the number is recorded
    // here so that the next section with the same node skips it.
    void add(int number, const QString& name, Cell cell) {
        Node node = blank_;
        node.nyzl = number;
        node.nazv = name;
        diagram::putInCell(node, cell);
        nodes_.append(node);
        numbers_.insert(number);
    }

    void removeUnused(const TreeLayout& layout) {
        if (mode_ == Layout::Complete)
            for (const RowId id : nodes_.under(key_))
                if (!layout.cells.contains(nodes_[id].nyzl))
                    nodes_.remove(id);
    }

private:
    Table<Node>& nodes_;
    KeyChain key_;
    Layout mode_;
    Node blank_;
    std::vector<Cell> kept_;
    std::set<int> numbers_;
};

/// Sends a new node to a fresh row at the bottom when its cell is known to be taken: when the first kept
/// node of its column is also the first kept node of its row.
class Dodger {
public:
    Dodger(const std::vector<Cell>& kept, int bottom) : bottom_(bottom) {
        std::set<int> columns;
        std::set<int> rows;
        for (const Cell cell : kept) {
            // Both insertions are made before the test, so that a cell failing on its column still
            // marks its row. Of the kept cells (2, 3), (2, 5) and (4, 3), given as column and row,
            // only (2, 3) is recorded.
            const bool firstInColumn = columns.insert(cell.column).second;
            const bool firstInRow = rows.insert(cell.row).second;
            if (firstInColumn && firstInRow)
                taken_.insert(cell);
        }
    }

    Cell place(Cell wanted) {
        if (!taken_.contains(wanted))
            return wanted;
        // The column stays, and each moved node gets a row of its own: with bottom_ at 6, a taken
        // cell in row 3 leads to row 7, the next one to row 8.
        bottom_ = std::max(bottom_, wanted.row) + 1;
        return {wanted.column, bottom_};
    }

private:
    std::set<Cell> taken_;
    int bottom_;
};

} // namespace

// A name1 made up of blanks counts as empty.
QString shownName(const FeederSection& section) {
    return section.name1.trimmed().isEmpty() ? section.name : section.name1;
}

void graf(const Table<FeederSection>& sections, Table<FeederNode>& nodes, const KeyChain& key, double punom,
          Layout mode) {
    std::vector<FeederSection> lines = byStartNode(sections.rows());
    // Transformers get no cells; the scene hangs them from their start node.
    std::erase_if(lines, [](const FeederSection& section) { return section.tip_el > ElementKind::Line; });
    // Must return before the NodeWriter exists, since its constructor already deletes rows.
    if (lines.empty())
        return;
    const TreeLayout layout = layOut(lines);

    FeederNode blank;
    blank.unom = punom;
    NodeWriter writer(nodes, key, mode, blank);
    // Node 0 goes to column 1 in the row of the first line's start node, whether or not a line
    // mentions it, and is written before the others so that it takes the first line's name.
    if (writer.lacks(0))
        writer.add(0, shownName(lines.front()), {1, layout.cells.at(lines.front().nyzln).row});

    // A node is named after the section that ends at it, so the ends go first.
    Dodger dodger(writer.keptCells(), layout.bottom);
    for (const auto end : {&SchemeSection::nyzlk, &SchemeSection::nyzln})
        for (const FeederSection& line : lines)
            if (!isLoop(line) && writer.lacks(line.*end))
                writer.add(line.*end, shownName(line), dodger.place(layout.cells.at(line.*end)));
    writer.removeUnused(layout);
}

// Goes section by section, start before end, so a node is named after the first section that
// mentions it: 0-1 "A" and 1-2 "B" give "A" to nodes 0 and 1 and "B" to node 2.
void graf04(const Table<LineSection>& sections, Table<LineNode>& nodes, const KeyChain& key, Layout mode) {
    const std::vector<LineSection> lines = byStartNode(sections.rows());
    if (lines.empty())
        return;
    const TreeLayout layout = layOut(lines);

    NodeWriter writer(nodes, key, mode, LineNode());
    for (const LineSection& line : lines)
        for (const int number : {line.nyzln, line.nyzlk})
            if (!isLoop(line) && writer.lacks(number))
                writer.add(number, line.name, layout.cells.at(number));
    writer.removeUnused(layout);
}

} // namespace tiz::tiz10
