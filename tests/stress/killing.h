#pragma once

#include "stress/trials.h"

#include <QStringList>

namespace tiz::stress {

/// A program to start, with its arguments.
struct Command {
    QString program;
    QStringList arguments;
};

/// The command of a process that opens the working folder at a path and changes it.
using Work = std::function<Command(const QString& folder)>;

/// This program, doing one of its works: `stress work NAME ARGUMENT...`.
Command ownWork(const QString& name, const QStringList& arguments);

/// Each case runs `work` on a copy of the folder `start` and kills its process, as the system's own task
/// manager does: one in four after a random time, the others after a random number of its file operations.
Trial killing(const QString& start, const Work& work);

/// Kills the work in the same way until it is killed inside a commit, then flips one bit of the journal. The
/// folder must be refused with a message that names it, and stay as it is; once the bit is mended, it opens
/// as before.
Trial killingWithFlippedJournal(const QString& start, const Work& work);

} // namespace tiz::stress
