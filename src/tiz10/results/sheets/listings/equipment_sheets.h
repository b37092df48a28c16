#pragma once

#include "tiz10/results/sheets/listings/class_listing.h"

/// These show the cross-sections and ratings that the sections hold, so `sum_res` should have renewed them.
namespace tiz::tiz10 {

struct Context;

/// The lengths of the line sections in a district's centres of one class, with a column for each wire mark.
void plin6(Sheet& sheet, const Context& context, const ObjectPath& district, const CentreClass& voltage);

/// The transformers of those centres, with a column for each rating.
void ptr6(Sheet& sheet, const Context& context, const ObjectPath& district, const CentreClass& voltage);

} // namespace tiz::tiz10
