#pragma once

#include "platform/ui/form.h"
#include "tizoc/core/rows/saved_regimes.h"
#include "tizoc/results/regimes/comparison_workbook.h"

namespace tiz::tizoc {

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

} // namespace tiz::tizoc
