#include "stress/killing.h"

#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/tables/folder.h"
#include "platform/tables/journal.h"
#include "stress/dice.h"
#include "stress/folder_watch.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <climits>

namespace tiz::stress {
namespace {

using Files = std::map<QString, QByteArray>;

/// How far a process has come.
struct Progress {
    int milliseconds = INT_MAX;
    int operations = INT_MAX;
};

void start(QProcess& process, const Command& command) {
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(command.program, command.arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + command.program.toStdString());
}

/// Whether the process has ended; does not wait.
bool hasEnded(QProcess& process) {
    return process.state() == QProcess::NotRunning || process.waitForFinished(0);
}

/// A killed process has stopped at once: its folder stays as it is.
void checkStopped(const QString& folder) {
    constexpr int patienceMs = 100;
    const Files left = filesOf(folder);
    QThread::msleep(patienceMs);
    if (filesOf(folder) != left)
        throw std::runtime_error("the folder changed after its process was killed");
}

/// Lets the work run to its end, or kills it at `limit`.
Progress run(const Work& work, const QString& folder, Progress limit = {}) {
    FolderWatch watch(folder);
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    start(process, work(folder));
    Progress reached{0, 0};
    bool killed = false;
    for (bool ended = false; !ended;) {
        if (!killed &&
            (reached.milliseconds >= limit.milliseconds || reached.operations >= limit.operations)) {
            process.kill();
            killed = true;
        }
        if (watch.sawOperation())
            ++reached.operations;
        else
            ended = hasEnded(process);
        reached.milliseconds = static_cast<int>(clock.elapsed());
    }
    if (killed)
        checkStopped(folder);
    else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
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
        QThread::sleep(2);
}

/// Without the date in the header of a table, so that a run may pass midnight.
Files undated(Files files) {
    for (auto& [name, bytes] : files)
        bytes.remove(1, 3);
    return files;
}

/// The work of a killing trial, with the folder before and after it.
struct KilledWork {
    Work work;
    Files before;
    Files after;
    Progress whole;

    KilledWork(const QString& start, Work what) : work(std::move(what)), before(filesOf(start)) {
        const TempFolder undisturbed;
        fill(undisturbed, before);
        whole = run(work, undisturbed.path());
        after = filesOf(undisturbed.path());
        if (undated(after) == undated(before))
            throw std::logic_error("the work changes nothing");
    }

    /// Runs the work on a copy of the folder `before` in `place` and kills it. True when it was killed inside
    /// a commit.
    bool killIn(const TempFolder& place, Dice& dice) const {
        fill(place, before);
        run(work, place.path(),
            dice.oneIn(4) ? Progress{.milliseconds = dice.from(0, whole.milliseconds)}
                          : Progress{.operations = dice.from(1, whole.operations)});
        const bool inCommit = Journal(place.path(), Disk::system()).isPending();
        waitForNamelessLock(place);
        return inCommit;
    }

    /// Opens the folder and says which it is.
    QString reopen(const TempFolder& place, bool inCommit) const {
        const Folder reopened(place.path());
        const Files found = undated(filesOf(place.path()));
        if (found == undated(before))
            return inCommit ? "as before, killed inside the commit" : "as before";
        if (found == undated(after))
            return "as after";
        throw std::runtime_error("the folder is neither as before nor as after");
    }
};

void flipBit(const QString& path, int bit) {
    QByteArray bytes = readFile(path);
    bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << bit % 8));
    Disk::system().create(path, bytes);
}

/// The folder must be refused with a message that names it, and stay as it is.
void requireRefused(const TempFolder& place) {
    const Files left = filesOf(place.path());
    try {
        const Folder reopened(place.path());
    } catch (const Fault& fault) {
        if (fault.kind() != Fault::Kind::DamagedFile ||
            !fault.message().contains(QDir::toNativeSeparators(QDir(place.path()).absolutePath())))
            throw std::runtime_error("the refusal does not name the folder: " +
                                     fault.message().toStdString());
        if (filesOf(place.path()) != left)
            throw std::runtime_error("a refused journal has changed the folder");
        return;
    }
    throw std::runtime_error("a journal with a flipped bit was written back");
}

} // namespace

Command ownWork(const QString& name, const QStringList& arguments) {
    return {QCoreApplication::applicationFilePath(), QStringList{"work", name} + arguments};
}

Trial killing(const QString& start, const Work& work) {
    const auto killed = std::make_shared<const KilledWork>(start, work);
    return [killed](Dice& dice) {
        const TempFolder place;
        const bool inCommit = killed->killIn(place, dice);
        return killed->reopen(place, inCommit);
    };
}

Trial killingWithFlippedJournal(const QString& start, const Work& work) {
    constexpr int mostKills = 200;
    const auto killed = std::make_shared<const KilledWork>(start, work);
    return [killed](Dice& dice) -> QString {
        for (int kills = 1; kills <= mostKills; ++kills) {
            const TempFolder place;
            if (!killed->killIn(place, dice))
                continue;
            const QString journal = place.filePath("commit.journal");
            const int bit = dice.below(QFileInfo(journal).size() * 8);
            flipBit(journal, bit);
            requireRefused(place);
            flipBit(journal, bit);
            return "refused; once the bit was mended, " + killed->reopen(place, true);
        }
        throw std::runtime_error("no kill has met a commit");
    };
}

} // namespace tiz::stress
