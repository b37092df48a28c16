#pragma once

#include "main/core/rows/saved_regimes.h"
#include "main/results/regimes/comparison_workbook.h"
#include "platform/ui/form.h"

namespace tiz::mainnet {

/// The window `menu_diff`: two stored regimes, and the quantities by which to compare them.
class ComparisonForm : public Form {
public:
    ComparisonForm(Shell& shell, Context& context, ComparisonChoices& choices);

private:
    Control& chooser(const QString& caption, NamedRegime& side);
    Control& nameOf(const NamedRegime& side);

    Grid<SavedRegime>& list_;
    NamedRegime first_;
    NamedRegime second_;
};

} // namespace tiz::mainnet
