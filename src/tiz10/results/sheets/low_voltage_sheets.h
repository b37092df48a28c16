#pragma once

#include "platform/workbook/sheet.h"
#include "tiz10/core/object_path.h"

/// The sheets of 0.4 kV lines.
namespace tiz::tiz10 {

struct Context;

/// The lengths and cross-sections of a district's lines.
void pl04(Sheet& sheet, const Context& context, const ObjectPath& district);

/// The parameters and losses of the lines of a district or of one supply centre.
void xpot04(Sheet& sheet, const Context& context, const ObjectPath& object);

/// The losses of an enterprise's lines, district by district.
void pot04(Sheet& sheet, const Context& context, const ObjectPath& enterprise);

} // namespace tiz::tiz10
