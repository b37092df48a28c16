#pragma once

#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

/// The window `grres`: the nodes as the last power flow left them, and the flows at the current one. Its
/// opening builds the table `tmp` of the same.
class FlowViewer : public Form {
public:
    FlowViewer(Shell& shell, Context& context);

private:
    void declareNodes();
    void declareFlows();
    Control& failureNote();
    Control& buttons();
    void goToFarEnd(RowId flow);
    void onOpen() override;
    void onActivate() override;

    Context& context_;
    Grid<Node>& nodes_;
    Grid<BranchEndFlow>& flows_;
};

} // namespace tiz::tizoc
