#pragma once

#include "platform/workbook/sheet.h"
#include "tiz10/calc/voltage_regulation.h"
#include "tiz10/core/object_path.h"

namespace tiz::tiz10 {

/// The taps and the voltage deviations of a supply centre's substations and 0.4 kV lines.
void x_ru(Sheet& sheet, const ObjectPath& centre, const VoltageRegulation& regulation);

/// What the sheet shows of a centre without a calculated transformer: its voltages and its feeders' 0.4 kV
/// supplies.
VoltageRegulation unregulated(const Context& context, const KeyChain& centre);

} // namespace tiz::tiz10
