#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace tiz {

/// Takes the lock file at `path`, which keeps other running programs off `guarded` until it is released.
/// Faults with "in use" of `guarded` while another program holds it.
///
/// A lock is taken over at once when the process named in it is gone. One that names nobody or another
/// computer, as after a power cut or in a copied folder, is taken over by its age. That never robs a running
/// owner, whose open file the system protects.
std::unique_ptr<QLockFile> takeLock(const QString& path, const QString& guarded);

} // namespace tiz
