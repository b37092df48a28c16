/*
 * Lists the columns of telemetry sets and regimes, handing whole arrays to the same macro as
 * single numbers.
 */
#include "tizoc/core/rows/telemetry.h"

namespace tiz::tizoc {

void TelemetrySet::declare(Columns& list) const {
    TEXT_COLUMNS(list, 10, date);
    TEXT_COLUMNS(list, 8, time);
    COLUMNS(list, p_fakt, u_fakt, p, q);
}

void TelemetryRegime::declare(Columns& list) const {
    COLUMNS(list, potr_sum, pload, qload, t_per, k_for);
}

} // namespace tiz::tizoc
