#pragma once

#include "dist/calc/totals/network_statistics.h"
#include "dist/core/object_path.h"
#include "platform/workbook/sheet.h"

namespace tiz::dist {

/// The generalised parameters of the networks of an enterprise or a district for the period of the settings,
/// then their lines by cross-section and their transformers by rating.
void oi_xls(Sheet& sheet, const Context& context, const ObjectPath& object,
            const NetworkStatistics& statistics);

} // namespace tiz::dist
