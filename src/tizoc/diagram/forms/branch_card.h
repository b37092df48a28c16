/*
 * Joins a row dialog with a draft: entry_ gives access to the copy being edited, and draft_ binds
 * the controls to it.
 */
#pragma once

#include "platform/diagram/forms/row_dialog.h"
#include "platform/ui/row_ref.h"
#include "tizoc/diagram/edits/branch_entry.h"

namespace tiz::tizoc {

/// The window `vv_vtv`: one branch of the diagram.
class BranchCard : public diagram::RowDialog {
public:
    BranchCard(Shell& shell, const std::shared_ptr<NetworkDiagram>& diagram, RowId branch);

private:
    void onShow() override { entry_.load(shownRow()); }

    Control& identity();
    Control& kindAndMark();
    Control& parameters();
    Control& drawing();
    Control& buttons();
    void editSections();

    // Declared before draft_, whose initialiser reads the table reached through entry_.
    BranchEntry entry_;
    RowRef<Branch> draft_;
};

} // namespace tiz::tizoc
