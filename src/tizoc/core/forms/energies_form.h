#pragma once

#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "tizoc/core/context.h"
#include "tizoc/core/nodes.h"

namespace tiz::tizoc {

/// Shows `totals`, with the button that adds them up anew.
Control& energyTotalsBox(Form& form, const Tables& tables, EnergyTotals& totals);

/// The window `gridener`: the metered energies of the nodes. Closing it turns them into loads.
class EnergiesForm : public Form {
public:
    EnergiesForm(Shell& shell, Context& context);

private:
    void addColumns();
    Control& buttons();
    void onEdit() override { addUp(); }
    void onActivate() override { addUp(); }
    void onClose() override { loadsFromEnergies(context_); }
    void addUp() { totals_ = energyTotals(context_.tables); }

    Context& context_;
    Grid<Node>& grid_;
    EnergyTotals totals_;
};

} // namespace tiz::tizoc
