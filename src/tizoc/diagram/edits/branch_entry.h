#pragma once

#include "tizoc/diagram/edits/row_draft.h"
#include "tizoc/diagram/network_diagram.h"

namespace tiz::tizoc {

/// The work of the branch card, which edits a copy of one branch.
class BranchEntry {
public:
    explicit BranchEntry(NetworkDiagram& diagram)
        : diagram_(diagram), context_(diagram.context()), vtv_(context_.tables.vtv) {}

    /// Turns to a row of `vtv` and drops what was not saved. Its mark becomes that of the next new branch.
    void load(RowId branch);

    RowDraft<Branch>& draft() { return draft_; }
    bool isLine() const { return draft_.taken().isLine(); }
    /// The catalogue's marks for the branch's kind and class.
    const QStringList& marks() const { return marks_; }

    /// Only a transformer of ratio 1 can become a line.
    bool mayChangeKind() const { return isLine() || draft_.taken().kt1 == 1; }
    /// These ask, store the new kind at once and load the row again.
    void turnIntoLine();
    void turnIntoTransformer();

    /// Stores the copy, and then R, X, B and G as the catalogue gives them.
    void calculate();
    void save();
    /// These ask, and return whether the user agreed.
    bool remove();
    bool addParallel();

private:
    Branch entered() const { return draft_.appliedTo(vtv_[branch_]); }
    void storeRatio(double kt1, const QString& question);

    NetworkDiagram& diagram_;
    Context& context_;
    Table<Branch>& vtv_;
    RowId branch_ = noRow;
    RowDraft<Branch> draft_;
    QStringList marks_;
};

} // namespace tiz::tizoc
