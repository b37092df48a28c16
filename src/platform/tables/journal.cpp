#include "platform/tables/journal.h"

#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/tables/journal_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tiz {
namespace {

constexpr char journalName[] = "commit.journal";
constexpr char draftName[] = "commit.draft";

/// The change that leads back. It refers to the bytes of `change.before` without copying them.
FileChange reversed(const FileChange& change) {
    FileChange undo{.fileName = change.fileName, .newSize = change.before.size()};
    const auto keep = [&](qint64 from, qint64 to) {
        to = std::min(to, undo.newSize);
        if (from < to)
            undo.patches.push_back({from, QByteArray::fromRawData(change.before.data() + from, to - from)});
    };
    for (const Patch& patch : change.patches)
        keep(patch.offset, patch.end());
    keep(change.newSize, undo.newSize);
    return undo;
}

} // namespace

Journal::Journal(QString folder, Disk& disk) : folder_(std::move(folder)), disk_(disk) {}

void Journal::commit(const std::vector<FileChange>& changes) {
    recover();
    for (const FileChange& change : changes)
        checkUnchanged(change);
    try {
        writeJournal(changes);
        for (const FileChange& change : changes)
            apply(change);
        disk_.remove(pathOf(journalName));
    } catch (const Fault& fault) {
        try {
            recover();
        } catch (const Fault&) { // the journal stays for the next commit or start
        }
        throw toldOfFolder(fault);
    }
    try {
        disk_.flush(folder_);
    } catch (const Fault&) { // the commit stands; only a power cut right now could take it back, whole
    }
}

void Journal::recover() {
    try {
        undoUnfinished();
    } catch (const Fault& fault) {
        throw toldOfFolder(fault);
    }
}

void Journal::undoUnfinished() {
    if (QFile::exists(pathOf(draftName)))
        disk_.remove(pathOf(draftName));
    if (!isPending())
        return;
    for (const FileChange& undo : readJournal(pathOf(journalName)))
        restore(undo);
    disk_.remove(pathOf(journalName));
}

bool Journal::isPending() const {
    return QFile::exists(pathOf(journalName));
}

QString Journal::pathOf(const QString& fileName) const {
    return QDir(folder_).filePath(fileName);
}

/// Patches would ruin a file that another program has replaced or removed since we read it.
void Journal::checkUnchanged(const FileChange& change) const {
    const QString path = pathOf(change.fileName);
    checkWritable(path);
    if (QFileInfo(path).size() != change.before.size())
        throw Fault::inUse(path);
}

/// The journal's files are ours, so a refusal to write them is told of the folder, which the user knows.
/// So is a full disk, whichever file met it: the folder is what wants room.
Fault Journal::toldOfFolder(const Fault& fault) const {
    const bool ours = fault.path() == pathOf(draftName) || fault.path() == pathOf(journalName);
    const bool aboutFolder = ours || fault.kind() == Fault::Kind::DiskFull;
    return fault.isRefusal() && aboutFolder ? fault.about(folder_) : fault;
}

void Journal::writeJournal(const std::vector<FileChange>& changes) {
    std::vector<FileChange> undos;
    std::ranges::transform(changes, std::back_inserter(undos), reversed);

    const QString draft = pathOf(draftName);
    qint64 size = 0;
    const auto append = [&](const QByteArray& bytes) {
        disk_.write(draft, size, bytes);
        size += bytes.size();
    };
    append(journalListOf(undos));
    for (const FileChange& undo : undos)
        for (const Patch& patch : undo.patches)
            append(patch.bytes);
    disk_.flush(draft);
    disk_.rename(draft, pathOf(journalName));
    disk_.flush(folder_);
}

void Journal::apply(const FileChange& change) {
    const QString path = pathOf(change.fileName);
    if (QFileInfo(path).size() > change.newSize)
        disk_.resize(path, change.newSize);
    for (const Patch& patch : change.patches)
        disk_.write(path, patch.offset, patch.bytes);
    disk_.flush(path);
}

/// A file that the commit never reached is left alone: it may be the one that cannot be written.
void Journal::restore(const FileChange& undo) {
    const QString path = pathOf(undo.fileName);
    if (undo.newSize == 0)
        return disk_.remove(path);
    const QByteArray present = readFile(path);
    const auto isInPlace = [&](const Patch& patch) {
        return QByteArrayView(present).sliced(patch.offset).startsWith(patch.bytes);
    };
    if (present.size() != undo.newSize || !std::ranges::all_of(undo.patches, isInPlace))
        apply(undo);
}

} // namespace tiz
