#pragma once

#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

/// What the two windows over the branch table share. Both are known as `grvtv`, so only one of them
/// is open at a time.
class BranchWindow : public Form {
public:
    /// The branches in the order shown.
    RowIds order() const { return grid_.rows(); }

protected:
    /// The grid begins with the columns that tell a branch, and is read-only while the scheme is locked.
    BranchWindow(Shell& shell, Context& context, const QString& title);

    /// The read-only mark: italic for a line, and tinted when the line has further sections.
    void addMarkColumn();
    void onActivate() override { grid_.focus(); }

    Context& context_;
    Grid<Branch>& grid_;
};

} // namespace tiz::tizoc
