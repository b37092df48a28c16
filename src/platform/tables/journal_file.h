#pragma once

#include "platform/tables/journal.h"

namespace tiz {

// The file of a journal: a list of the changes that lead back, then the bytes of all their patches in the
// order of the list. The list ends with its own checksum and gives the checksum of each patch's bytes.

/// The list, to be followed by the bytes of the patches.
QByteArray journalListOf(const std::vector<FileChange>& undos);

/// The changes of the journal at `path`. Faults, naming the file, unless all of it is whole and every
/// checksum holds, so that nothing is written back from a journal that has been damaged.
std::vector<FileChange> readJournal(const QString& path);

} // namespace tiz
