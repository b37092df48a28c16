#pragma once

#include "platform/tables/row_id.h"

namespace tiz::tizoc {

struct Context;

// The exchange workbooks of the working folder, in which the user edits a table with a spreadsheet
// program. An export writes the rows in the given order; an import asks first.

/// "Узлы.xlsx". The import updates nodes by number and adds those that are new.
void xexpu(Context& context, const RowIds& order);
void ximpu(Context& context);

/// "Ветви.xlsx". The import updates branches by id and adds those that are new.
void xexpv(Context& context, const RowIds& order);
void ximpv(Context& context);

/// "ener.xlsx". The import updates the energies of the nodes that exist.
void xexpe(Context& context, const RowIds& order);
void ximpe(Context& context);

/// "nabor_ti.xlsx". The import replaces all telemetry sets.
void xexpti(Context& context);
void ximpti(Context& context);

} // namespace tiz::tizoc
