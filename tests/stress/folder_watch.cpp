/*
 * Reports, one per call, the changes made to files directly inside a folder, through overlapped
 * directory reads on Windows and inotify elsewhere. The public class forwards to a
 * platform-specific System, which owns the operating system handles. On Windows a single read
 * covers a whole batch, so a counter carries the rest over to later calls, while the inotify
 * branch leaves its backlog in the kernel queue.
 */
#include "stress/folder_watch.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace tiz::stress {

#ifdef Q_OS_WIN

/// The folder's changes arrive in batches, which are handed out one by one.
struct FolderWatch::System {
    // A directory handle can only be opened with backup semantics, and the overlapped flag lets
    // sawOperation() wait with a time limit instead of blocking in the read.
    explicit System(const QString& path)
        : folder(CreateFileW(qUtf16Printable(QDir::toNativeSeparators(path)), FILE_LIST_DIRECTORY,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr)) {
        if (folder == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot watch the folder");
        arrival.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        listen();
    }
    ~System() {
        CancelIo(folder);
        // The system may write to `batch` and `arrival` until the read has ended, so the wait
        // comes before the memory goes.
        WaitForSingleObject(arrival.hEvent, 1000); // the cancelled read ends
        CloseHandle(arrival.hEvent);
        CloseHandle(folder);
    }

    void listen() {
        constexpr DWORD changes =
            FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
        ResetEvent(arrival.hEvent);
        if (!ReadDirectoryChangesW(folder, batch, sizeof batch, FALSE, changes, nullptr, &arrival, nullptr))
            throw std::runtime_error("cannot watch the folder");
    }

    /// A batch too large for the buffer arrives empty, and counts as one.
    int countBatch() {
        DWORD size = 0;
        if (!GetOverlappedResult(folder, &arrival, &size, FALSE) || size == 0)
            return 1;
        // The last record has offset 0 and ends the loop uncounted, hence the start at 1: offsets
        // 32, 32, 0 give 3.
        int count = 1;
        for (auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(batch); change->NextEntryOffset;
             change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(reinterpret_cast<const char*>(change) +
                                                                       change->NextEntryOffset))
            ++count;
        return count;
    }

    bool sawOperation() {
        if (unread == 0 && WaitForSingleObject(arrival.hEvent, 1) == WAIT_OBJECT_0) {
            // Counting comes first, because listen() hands the same buffer to the next read.
            unread = countBatch();
            listen();
        }
        if (unread == 0)
            return false;
        --unread;
        return true;
    }

    HANDLE folder;
    OVERLAPPED arrival{};
    alignas(DWORD) char batch[64 * 1024];
    int unread = 0;
};

#else

struct FolderWatch::System {
    explicit System(const QString& path) {
        inotify_add_watch(events.fd, QFile::encodeName(path),
                          IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
    }
    ~System() { close(events.fd); }

    bool sawOperation() {
        // A name of up to 15 characters makes an event of 16 + 16 = 32 bytes, so 48 bytes never
        // take two such events.
        char event[3 * sizeof(inotify_event)]; // room for one event with its name, but not for two
        return poll(&events, 1, 1) > 0 && read(events.fd, event, sizeof event) > 0;
    }

    pollfd events{.fd = inotify_init(), .events = POLLIN};
};

#endif

FolderWatch::FolderWatch(const QString& path) : system_(std::make_unique<System>(path)) {}

// Defined here, where System is complete, as the unique_ptr needs to delete it.
FolderWatch::~FolderWatch() = default;

bool FolderWatch::sawOperation() {
    return system_->sawOperation();
}

} // namespace tiz::stress
