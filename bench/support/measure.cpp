/*
 * Times pieces of work on the steady clock, reads the peak memory of the process and prints
 * figures beside their targets. A median comes from timing the same work several times in a row
 * and sorting the times. Peak memory is the system's own mark for the whole process, so it
 * includes everything done before the call, not just the work measured last.
 */
#include "support/measure.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// windows.h first
#include <psapi.h>
#endif

namespace tiz {

// Takes a copy, so the caller's order survives the sort. It needs at least one value; with an even
// count it returns the upper of the middle two, 3 for 1, 2, 3, 4.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double medianSecondsOf(int repeats, const std::function<void()>& work) {
    std::vector<double> times(repeats);
    std::ranges::generate(times, [&] { return secondsOf(work); });
    return median(times);
}

#ifdef _WIN32

double peakMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof(counters)};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return 0;
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024 * 1024);
}

#else

double peakMegabytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The system gives the mark in kB. Without a match the captured text is empty and converts to
    // 0.
    return QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() / 1024;
}

#endif

void printFigure(const QString& what, double figure, double target, const QString& unit) {
    // A figure equal to its target still passes.
    const QString line = QString("%1 %2 %3 target %4%5")
                             .arg(what, -64)
                             .arg(figure, 9, 'f', 3)
                             .arg(unit, -3)
                             .arg(target)
                             .arg(figure > target ? "  MISSED" : "");
    std::puts(qUtf8Printable(line));
    // Flushing shows each line at once even in a pipe, and keeps it if a later measurement
    // crashes.
    std::fflush(stdout);
}

} // namespace tiz
