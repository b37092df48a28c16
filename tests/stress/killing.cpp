#include "stress/killing.h"

#include "platform/base/disk.h"
#include "platform/tables/folder.h"
#include "platform/tables/journal.h"
#include "stress/dice.h"
#include "support/temp_folder.h"

#include <QElapsedTimer>
#include <QFile>
#include <climits>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tiz::stress {
namespace {

using Files = std::map<QString, QByteArray>;

/// How far a process has come.
struct Progress {
    int milliseconds = INT_MAX;
    int operations = INT_MAX;
};

/// Counts what other processes do to the files of a folder.
class FolderWatch {
public:
    explicit FolderWatch(const QString& path) {
        inotify_add_watch(events_.fd, QFile::encodeName(path),
                          IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
    }
    FolderWatch(const FolderWatch&) = delete;
    ~FolderWatch() { close(events_.fd); }

    /// Waits a millisecond at most.
    bool sawOperation() {
        char event[3 * sizeof(inotify_event)]; // room for one event with its name, but not for two
        return poll(&events_, 1, 1) > 0 && read(events_.fd, event, sizeof event) > 0;
    }

private:
    pollfd events_{.fd = inotify_init(), .events = POLLIN};
};

pid_t startProcess(const Work& work, const QString& folder) {
    const pid_t process = fork();
    if (process < 0)
        throw std::runtime_error("cannot start a process");
    if (process == 0) {
        [&]() noexcept { work(folder); }();
        std::_Exit(EXIT_SUCCESS);
    }
    return process;
}

/// Lets the work run to its end, or kills it at `limit`.
Progress run(const Work& work, const QString& folder, Progress limit = {}) {
    FolderWatch watch(folder);
    QElapsedTimer clock;
    clock.start();
    const pid_t process = startProcess(work, folder);
    Progress reached{0, 0};
    int status = 0;
    for (bool ended = false; !ended;) {
        if (reached.milliseconds >= limit.milliseconds || reached.operations >= limit.operations)
            kill(process, SIGKILL);
        if (watch.sawOperation())
            ++reached.operations;
        else
            ended = waitpid(process, &status, WNOHANG) == process;
        reached.milliseconds = static_cast<int>(clock.elapsed());
    }
    if (status != 0 && WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the process failed by itself");
    return reached;
}

void fill(const TempFolder& folder, const Files& files) {
    for (const auto& [name, bytes] : files)
        Disk::system().create(folder.filePath(name), bytes);
}

/// A lock that its process had no time to sign is taken over after a second, sooner than a user is back.
void waitForNamelessLock(const TempFolder& folder) {
    if (const QFile lock(folder.filePath("folder.lock")); lock.exists() && lock.size() == 0)
        sleep(2);
}

/// Without the date in the header of a table, so that a run may pass midnight.
Files undated(Files files) {
    for (auto& [name, bytes] : files)
        bytes.remove(1, 3);
    return files;
}

} // namespace

Trial killing(const QString& start, const Work& work) {
    const Files before = filesOf(start);
    const TempFolder undisturbed;
    fill(undisturbed, before);
    const Progress whole = run(work, undisturbed.path());
    const Files after = filesOf(undisturbed.path());
    if (undated(after) == undated(before))
        throw std::logic_error("the work changes nothing");

    return [=](Dice& dice) -> QString {
        const TempFolder place;
        fill(place, before);
        run(work, place.path(),
            dice.oneIn(4) ? Progress{.milliseconds = dice.from(0, whole.milliseconds)}
                          : Progress{.operations = dice.from(1, whole.operations)});
        const bool inCommit = Journal(place.path(), Disk::system()).isPending();
        waitForNamelessLock(place);
        const Folder reopened(place.path());
        const Files found = undated(filesOf(place.path()));
        if (found == undated(before))
            return inCommit ? "as before, killed inside the commit" : "as before";
        if (found == undated(after))
            return "as after";
        throw std::runtime_error("the folder is neither as before nor as after");
    };
}

} // namespace tiz::stress
