#pragma once

#include "platform/workbook/sheet.h"

namespace tiz::tizoc {

struct Context;

/// The power losses of the last power flow by district and voltage class, each district closed by its sum.
void x_mf(Sheet& sheet, const Context& context);

} // namespace tiz::tizoc
