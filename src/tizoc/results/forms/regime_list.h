#pragma once

#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "tizoc/core/rows/saved_regimes.h"

namespace tiz::tizoc {

/// A read-only grid of the stored regimes. `onClick` gets the row of any cell that is clicked.
Grid<SavedRegime>& regimeList(Form& form, Table<SavedRegime>& menu_reg,
                              const std::function<void(RowId)>& onClick = {});

} // namespace tiz::tizoc
