// A month of hourly telemetry sets on pegase1354, from the folder that TIZ_NETWORKS names.

#include "main/calc/telemetry/hourly_method.h"
#include "main/support/method_fixture.h"
#include "main/support/reference_networks.h"
#include "support/measure.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

using namespace tiz;
using namespace tiz::mainnet;

/// The total consumption rises by 2 % in the course of each day.
std::vector<TelemetrySet> monthOfSets() {
    // 744 sets are 31 days of 24 hours.
    std::vector<TelemetrySet> sets = constantSets(744, 0);
    // The ramp starts again each day: hour 0 gives 98, hour 12 gives 99, hour 23 about 99.92, and
    // hour 24 is back at 98.
    for (size_t hour = 0; hour < sets.size(); ++hour)
        sets[hour].p_fakt = 98 + 2.0 * static_cast<double>(hour % hoursPerDay) / hoursPerDay;
    return sets;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (!hasReferenceNetworks()) {
        std::puts("skipped: TIZ_NETWORKS is not set");
        return 0;
    }
    MarchFolder work;
    work.setNetwork(referenceNetwork("pegase1354"));
    work.tables.nabor_ti.replaceAll(monthOfSets());
    work.context.calculation.pfromw = false;
    work.folder.commit();

    QElapsedTimer sincePoll;
    qint64 longestWait = 0;
    // Returning false lets the run go on. restart() yields the milliseconds since the previous
    // poll and begins the next interval, so the longest gap between two polls is kept.
    work.user.stopWhen = [&] {
        longestWait = std::max(longestWait, sincePoll.restart());
        return false;
    };
    // The timer has to be started before the first poll, because restart() on a timer that never
    // started is undefined.
    sincePoll.start();
    int setsRun = 0;
    const double seconds = secondsOf([&] {
        // Each report overwrites the number, which leaves the last set reached for the printed
        // line.
        runHourlyTelemetry(work.context, [&](const HourlyProgress& progress) { setsRun = progress.set; });
        work.folder.commit();
    });
    printFigure(QString("%1 telemetry sets").arg(setsRun), seconds, 6);
    // The wait is in milliseconds and the target in seconds.
    printFigure("longest time between polls for Esc", longestWait / 1000.0, 0.1);
    printFigure("peak memory", peakMegabytes(), 200, "MB");
    return work.user.messages.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE; // a message means an incomplete run
}
