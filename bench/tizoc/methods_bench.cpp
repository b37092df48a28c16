// A month of hourly telemetry sets on pegase1354, from the folder that TIZ_NETWORKS names.

#include "tizoc/calc/telemetry/hourly_method.h"
#include "tizoc/long_run.h"
#include "tizoc/skipping.h"
#include "tizoc/support/method_fixture.h"
#include "tizoc/support/reference_networks.h"

#include <QCoreApplication>

namespace {

using namespace tiz;
using namespace tiz::tizoc;

/// The total consumption rises by 2 % in the course of each day.
std::vector<TelemetrySet> monthOfSets() {
    std::vector<TelemetrySet> sets = constantSets(744, 0);
    for (size_t hour = 0; hour < sets.size(); ++hour)
        sets[hour].p_fakt = 98 + 2.0 * static_cast<double>(hour % hoursPerDay) / hoursPerDay;
    return sets;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (isSkipped())
        return 0;
    MarchFolder work;
    work.setNetwork(referenceNetwork("pegase1354"));
    work.tables.nabor_ti.replaceAll(monthOfSets());
    work.context.calculation.pfromw = false;
    measureLongRun(work, 6, [&] {
        int setsRun = 0;
        runHourlyTelemetry(work.context, [&](const HourlyProgress& progress) { setsRun = progress.set; });
        return QString("%1 telemetry sets").arg(setsRun);
    });
    return work.user.messages.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE; // a message means an incomplete run
}
