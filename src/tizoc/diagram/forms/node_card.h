#pragma once

#include "platform/diagram/forms/row_dialog.h"
#include "platform/ui/row_ref.h"
#include "tizoc/diagram/edits/node_entry.h"

namespace tiz::tizoc {

/// The window `vv_uzl`: one node of the diagram.
class NodeCard : public diagram::RowDialog {
public:
    NodeCard(Shell& shell, const std::shared_ptr<NetworkDiagram>& diagram, RowId node);

private:
    void onShow() override { entry_.load(shownRow()); }

    Control& identity();
    Control& voltageClasses();
    Control& typeAndBus();
    Control& powers();

    NodeEntry entry_;
    RowRef<Node> node_;  ///< fields that are stored as they are entered
    RowRef<Node> draft_; ///< fields that wait for the save button
};

} // namespace tiz::tizoc
