#pragma once

#include "tizoc/calc/days/stage_files.h"
#include "tizoc/calc/forms/methods/method_form.h"
#include "tizoc/core/nodes.h"

namespace tiz::tizoc {

struct Node;

/// `xar_day`: the energies and typical graphs of the nodes, from which the stage files are built.
class DesignDayForm : public MethodForm {
public:
    DesignDayForm(Shell& shell, Context& context);

private:
    void onEdit() override { addUp(); }
    void onActivate() override { addUp(); }
    void addUp();
    void declareColumns();
    Control& graphNumbers();
    Control& buildButton(const QString& caption, StageBuild build);

    Grid<Node>& nodes_;
    EnergyTotals totals_;
};

} // namespace tiz::tizoc
