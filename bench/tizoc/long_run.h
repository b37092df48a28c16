#pragma once

#include <QString>

#include <functional>

namespace tiz::tizoc {

struct TestFolder;

/// Times a series of power flows with its commit, and prints that, how long Esc had to wait at most, and the
/// peak memory. `run` returns what it did, as the caption of the first figure.
void measureLongRun(TestFolder& work, double targetSeconds, const std::function<QString()>& run);

} // namespace tiz::tizoc
