#pragma once

#include "platform/workbook/sheet.h"

namespace tiz::tizoc {

struct Context;

/// The results of every branch, with the overloaded, switched-off and foreign ones marked.
void x_plin(Sheet& sheet, const Context& context);

} // namespace tiz::tizoc
