/*
 * Runs a long calculation once under the clock, while the user's stop question doubles as a probe
 * for the gaps between polls.
 */
#include "tizoc/long_run.h"

#include "support/measure.h"
#include "tizoc/support/test_folder.h"

#include <QElapsedTimer>

#include <algorithm>

namespace tiz::tizoc {

void measureLongRun(TestFolder& work, double targetSeconds, const std::function<QString()>& run) {
    work.folder.commit();
    QElapsedTimer sincePoll;
    qint64 longestWait = 0;
    work.user.stopWhen = [&] {
        longestWait = std::max(longestWait, sincePoll.restart());
        return false;
    };
    sincePoll.start();
    QString done;
    const double seconds = secondsOf([&] {
        done = run();
        work.folder.commit();
    });
    // The callback refers to locals of this function, so it must not outlive the call.
    work.user.stopWhen = {};
    printFigure(done, seconds, targetSeconds);
    printFigure("longest time between polls for Esc", longestWait / 1000.0, 0.1);
    printFigure("peak memory", peakMegabytes(), 200, "MB");
}

} // namespace tiz::tizoc
