#pragma once

#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/load_graph.h"

namespace tiz {

class Folder;

/// The window `tip_gr`: the catalogue of typical daily load graphs, in both programs.
class LoadGraphForm : public Form {
public:
    LoadGraphForm(Shell& shell, Folder& folder, Table<LoadGraph>& tip_gr);

private:
    void declareColumns();
    Control& rowButtons();
    Control& shapeFactorFields();
    Control& factorField(double ShapeFactors::*factor);
    Control& workbookButtons();
    void importGraphs();

    void onClose() override;

    Folder& folder_;
    Table<LoadGraph>& tip_gr_;
    Grid<LoadGraph>& list_ = grid(tip_gr_);
    RowRef<LoadGraph> graph_ = list_.currentRow();
};

} // namespace tiz
