#pragma once

#include "stress/trials.h"

namespace tiz::stress {

/// Work that opens the working folder at a path and changes it.
using Work = std::function<void(const QString& folder)>;

/// Each case runs `work` in a process of its own on a copy of the folder `start`, and sends it SIGKILL: one
/// in four after a random time, the others after a random number of its file operations.
Trial killing(const QString& start, const Work& work);

} // namespace tiz::stress
