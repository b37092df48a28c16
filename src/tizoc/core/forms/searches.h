#pragma once

#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

// Boxes with their "Найти" buttons. A search follows the order shown; one that finds nothing says so
// and goes to the first row.

/// Finds the first node with a number.
Control& nodeNumberSearch(Form& form, Grid<Node>& grid, Browsing& sought, const QString& label);

/// Steps through the nodes whose names hold a text.
Control& nodeNameSearch(Form& form, Grid<Node>& grid, Browsing& sought,
                        const QString& label = "Название узла");

/// Steps through the branches by their end nodes, or by name.
Control& branchSearch(Form& form, Grid<Branch>& grid, Browsing& sought);

} // namespace tiz::tizoc
