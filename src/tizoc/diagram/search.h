#pragma once

#include "tizoc/diagram/network_diagram.h"

namespace tiz::tizoc {

/// Finds what the context's `browsing` asks for and marks it on the diagram: a node, or a branch by the node
/// in `nom1`. Here `nom2` is the other end of a branch and `nom3` its id.
class NetworkSearch {
public:
    explicit NetworkSearch(NetworkDiagram& diagram)
        : diagram_(diagram), tables_(diagram.context().tables), sought_(diagram.context().browsing),
          user_(diagram.context().user) {}

    void nodeByNumber();
    void branchByEnds();
    void branchById();
    /// These go on from the last match, and start again after they have found nothing.
    void nodeByName();
    void branchByName();

private:
    template <class Row>
    RowId nextNamed(const Table<Row>& table, QString Row::*name);
    void showNode(RowId node);
    void showBranch(RowId branch);

    NetworkDiagram& diagram_;
    const Tables& tables_;
    Browsing& sought_;
    User& user_;
    RowId findrec_ = 1; ///< the record at which the next search by name starts, in either table
};

} // namespace tiz::tizoc
