#include "platform/base/lock_file.h"

#include "platform/base/disk.h"
#include "platform/base/fault.h"

#include <QLockFile>
#include <chrono>

namespace tiz {
namespace {

/// The lock names no cause when it cannot be written, which is mostly for want of room.
Fault lockFault(const QLockFile& lock, const QString& guarded) {
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return Fault::inUse(guarded);
    case QLockFile::PermissionError:
        return Fault::notWritable(guarded);
    default:
        return lastLibraryRefusal(guarded);
    }
}

} // namespace

std::unique_ptr<QLockFile> takeLock(const QString& path, const QString& guarded) {
    constexpr std::chrono::seconds staleAge(1);
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(staleAge);
    forgetLastFailure();
    if (!lock->tryLock())
        throw lockFault(*lock, guarded);
    return lock;
}

} // namespace tiz
