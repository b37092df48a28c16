#pragma once

#include "tizoc/diagram/edits/row_draft.h"
#include "tizoc/diagram/network_diagram.h"

namespace tiz::tizoc {

/// The work of the node card. It holds number, cell, class, type and bus direction until they are saved; the
/// card's other fields are the row's own.
class NodeEntry {
public:
    explicit NodeEntry(NetworkDiagram& diagram) : diagram_(diagram), tables_(diagram.context().tables) {}

    /// Turns to a row of `uzl` and drops what was not saved.
    void load(RowId node);

    RowDraft<Node>& draft() { return draft_; }
    /// An index into `punk`.
    int shownClass() const { return voltageClass(draft_.edited().unom); }
    /// A node with branches keeps its class.
    bool mayChangeClass() const { return !hasBranches(tables_.vtv, stored().n_uzl); }
    /// Also sets the node's working voltage, at once.
    void chooseClass(int index);

    // These ask or complain where needed, and return whether the card is done with.

    /// Stores the card; under another number that renumbers the node, or merges it into the node of that
    /// number.
    bool save();
    bool remove();

private:
    const Node& stored() const { return tables_.uzl[node_]; }
    User& user() const { return diagram_.context().user; }
    bool storeInPlace(const Node& entered);
    bool renumber(const Node& entered);
    bool merge(const Node& entered, const Node& other);

    NetworkDiagram& diagram_;
    Tables& tables_;
    RowId node_ = noRow;
    RowDraft<Node> draft_;
};

} // namespace tiz::tizoc
