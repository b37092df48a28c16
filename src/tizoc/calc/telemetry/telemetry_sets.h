#pragma once

namespace tiz::tizoc {

struct Context;

/// What the user is told when the sets have no positive mean consumption to measure the loads by.
inline constexpr const char* noConsumptionMessage =
    "Среднее значение P_сум по замерам должно быть больше нуля. Проверьте исходные данные ОИК";

/// Sets the interval `time1` to an hour, or to half an hour when there are more sets than hours in the
/// period.
void proposeInterval(Context& context);

/// Fills `p_fakt` of each set from the typical graph `n_tipgr` scaled by `p_maxs`. A set whose time names no
/// hour 0..23 keeps its value.
void fillConsumptionFromGraph(Context& context);

/// Gives every point without a reactive power the one that the common tan φ means.
void fillMissingReactivePowers(Context& context);

} // namespace tiz::tizoc
