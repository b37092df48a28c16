#pragma once

namespace tiz::tizoc {

/// How a power flow ended, in the order of its stages.
enum class FlowEnding {
    Declined, ///< the user did not accept the correction factors
    StoppedAtStart,
    TooManyNodes,
    // From here on the branches' earlier results are cleared.
    NoNodes,
    NoBranches,
    // From here on the run has a log.
    Stopped,
    InputErrors,
    TooManyLinks, ///< the ordering made a row too wide
    // From here on the run has iterated.
    StepLimit,
    Diverged,
    // From here on it is solved, and has flows and losses.
    Converged,
    TypesRestored, ///< node types were changed on the way and all given back
    TypesChanged,
};

} // namespace tiz::tizoc
