#pragma once

#include <QString>
#include <memory>

namespace tiz::stress {

/// Counts what other processes do to the files of a folder: each file made, written, renamed or removed.
class FolderWatch {
public:
    explicit FolderWatch(const QString& path);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    /// Whether an operation has happened since the last call. Waits a millisecond at most.
    bool sawOperation();

private:
    struct System;
    std::unique_ptr<System> system_;
};

} // namespace tiz::stress
