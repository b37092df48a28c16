#pragma once

#include "platform/workbook/sheet.h"
#include "tiz10/core/object_path.h"

/// These show the structure figures that the feeders hold, and renew none of them.
namespace tiz::tiz10 {

struct Context;

/// The tree of an enterprise's districts, supply centres, feeders and 0.4 kV lines.
void strucxls(Sheet& sheet, const Context& context, const ObjectPath& enterprise);

/// The transformers, line lengths and equivalent impedances of a supply centre's feeders.
void xfid(Sheet& sheet, const Context& context, const ObjectPath& centre);

} // namespace tiz::tiz10
