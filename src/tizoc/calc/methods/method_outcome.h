#pragma once

namespace tiz::tizoc {

/// How the run of a loss method ended. Its dialog stays open unless the run has finished.
enum class MethodOutcome {
    Refused,  ///< the data do not allow a run, and the user has been told why
    Stopped,  ///< by the user; the previous result stands
    Finished, ///< every regime was tried
};

} // namespace tiz::tizoc
