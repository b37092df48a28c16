#pragma once

#include "platform/workbook/sheet.h"
#include "tiz10/calc/totals/network_statistics.h"
#include "tiz10/core/object_path.h"

namespace tiz::tiz10 {

/// The generalised parameters of the networks of an enterprise or a district for the period of the settings,
/// then their lines by cross-section and their transformers by rating.
void oi_xls(Sheet& sheet, const Context& context, const ObjectPath& object,
            const NetworkStatistics& statistics);

} // namespace tiz::tiz10
