#pragma once

#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

/// The window `gruzl`: the node table in a grid. While the scheme is locked, only loads, generations,
/// names, districts and diagram cells can be changed.
class NodeEditor : public Form {
public:
    NodeEditor(Shell& shell, Context& context);

    /// The nodes in the order shown.
    RowIds order() const { return grid_.rows(); }

private:
    void addColumns();
    Control& buttons();
    void onActivate() override { grid_.focus(); }
    void onClose() override;

    Context& context_;
    Grid<Node>& grid_;
};

} // namespace tiz::tizoc
