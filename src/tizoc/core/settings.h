#pragma once

#include "platform/tables/row_id.h"
#include "tizoc/core/rows/settings.h"

namespace tiz::tizoc {

struct Context;

/// The row of `comm_inf` that holds the settings. Later rows are scheme records.
inline constexpr RowId settingsRecord = 1;

/// Corrects what is out of range in the settings record and copies it into `period` and `options`.
void applySettings(Context& context);

/// The correction of `max_qreg`, which is made only when the user leaves its field.
void correctReactiveRange(Settings& settings);

} // namespace tiz::tizoc
