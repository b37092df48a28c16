#pragma once

#include "tiz10/results/sheets/listings/class_listing.h"

namespace tiz::tiz10 {

struct Context;

/// The energy losses of every line section in a district's centres of one class.
void potl6(Sheet& sheet, const Context& context, const ObjectPath& district, const CentreClass& voltage);

/// The same for the transformer substations.
void pott6(Sheet& sheet, const Context& context, const ObjectPath& district, const CentreClass& voltage);

} // namespace tiz::tiz10
