#pragma once

#include "platform/workbook/sheet.h"

namespace tiz::tizoc {

struct Context;
struct NetworkSummary;

/// The equipment by district and voltage class, and under it the lengths of lines by cross-section.
void x_oi(Sheet& sheet, const Context& context, const NetworkSummary& summary);

} // namespace tiz::tizoc
