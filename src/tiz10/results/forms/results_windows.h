#pragma once

namespace tiz {
class Shell;
}

namespace tiz::tiz10 {

struct Context;

/// Makes the work screens `mainpes` and `mainres`, the archive viewer `read_arx` and the period window
/// `time_pot` known to the shell. Each opens on the current object.
void addResultsWindows(Shell& shell, Context& context);

} // namespace tiz::tiz10
