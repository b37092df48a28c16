/*
 * Prepares the telemetry sets of `nabor_ti` in place: the interval between them, a consumption
 * taken from a typical graph, and the missing reactive powers. The three functions share nothing
 * but the context and do not call one another.
 */
#include "tizoc/calc/telemetry/telemetry_sets.h"

#include "tizoc/core/context.h"

namespace tiz::tizoc {
namespace {

/// The hour 0..23 of a time such as "09:30".
std::optional<int> hourOf(const QString& time) {
    bool isNumber = false;
    const int hour = time.section(':', 0, 0).toInt(&isNumber);
    // The colon is required, so "09:30" gives 9 while a bare "9" gives nothing.
    if (!time.contains(':') || !isNumber || hour < 0 || hour >= hoursPerDay)
        return std::nullopt;
    return hour;
}

} // namespace

void proposeInterval(Context& context) {
    // For a period of 24 hours, 24 sets give 1 and 25 sets give 0.5.
    context.calculation.time1 = context.tables.nabor_ti.count() <= context.period.hours() ? 1 : 0.5;
}

void fillConsumptionFromGraph(Context& context) {
    Tables& tables = context.tables;
    const Calculation& chosen = context.calculation;
    const RowId graph =
        tables.tip_gr.firstWhere([&](const LoadGraph& row) { return row.n_gr == chosen.n_tipgr; });
    // Without the graph no set is touched.
    if (graph == noRow)
        return context.user.pause("Не найден заданный типовой график");
    for (const RowId id : tables.nabor_ti.ids()) {
        if (const std::optional<int> hour = hourOf(tables.nabor_ti[id].time))
            tables.nabor_ti.edit(id).p_fakt = tables.tip_gr[graph].stup[*hour] * chosen.p_maxs;
    }
}

void fillMissingReactivePowers(Context& context) {
    for (const RowId id : context.tables.nabor_ti.ids()) {
        TelemetrySet& set = context.tables.nabor_ti.edit(id);
        for (size_t point = 0; point < set.q.size(); ++point) {
            // Zero stands for a missing value: with p = 10 and ptg = 0.5 the point gets 5.
            if (set.q[point] == 0)
                set.q[point] = set.p[point] * context.options.ptg;
        }
    }
}

} // namespace tiz::tizoc
