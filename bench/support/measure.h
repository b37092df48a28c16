#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace tiz {

double median(std::vector<double> values);

/// How long the work takes, in seconds.
double secondsOf(const std::function<void()>& work);
double medianSecondsOf(int repeats, const std::function<void()>& work);

/// The most memory that the process has held, in MB; 0 where the system does not tell.
double peakMegabytes();

/// Prints a line with the figure beside its upper bound.
void printFigure(const QString& what, double figure, double target, const QString& unit = "s");

} // namespace tiz
