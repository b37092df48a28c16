#pragma once

#include "main/core/rows/saved_regimes.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace tiz::mainnet {

/// A read-only grid of the stored regimes. `onClick` gets the row of any cell that is clicked.
Grid<SavedRegime>& regimeList(Form& form, Table<SavedRegime>& menu_reg,
                              const std::function<void(RowId)>& onClick = {});

} // namespace tiz::mainnet
