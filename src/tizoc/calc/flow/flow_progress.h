#pragma once

#include <algorithm>

namespace tiz::tizoc {

/// How a running power flow shows how far it is and learns that the user wants it stopped.
/// The base class shows nothing and never stops.
class FlowProgress {
public:
    virtual ~FlowProgress() = default;

    /// The run has come to this value of `polzun`.
    virtual void reach(int /*value*/) {}
    virtual bool stopRequested() { return false; }
};

/// The progress value (`polzun`, the slider) at the stages of a run.
namespace polzun {

constexpr int started = 1;
constexpr int read = 5;
constexpr int numbersChecked = 10;
constexpr int connected = 20;
constexpr int islandsFound = 25;
constexpr int ordered = 105;
constexpr int full = 245;

constexpr int ordering(int position, int nodeCount) {
    return 30 + 75 * position / nodeCount;
}

constexpr int iterating(int steps, int stepLimit) {
    return std::min(full, 120 + 125 * steps / std::max(stepLimit, 1));
}

} // namespace polzun
} // namespace tiz::tizoc
