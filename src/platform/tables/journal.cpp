#include "platform/tables/journal.h"

#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/base/files.h"

#include <QDataStream>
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

/// A journal lists the changes, and the bytes of all their patches follow the list.
QByteArray listOf(const std::vector<FileChange>& undos) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << qint64{std::ssize(undos)};
    for (const FileChange& undo : undos) {
        out << undo.fileName << undo.newSize << qint64{std::ssize(undo.patches)};
        for (const Patch& patch : undo.patches)
            out << patch.offset << qint64{patch.bytes.size()};
    }
    return bytes;
}

bool isSound(const FileChange& undo) {
    const auto liesInFile = [&](const Patch& patch) {
        return patch.offset >= 0 && patch.offset <= undo.newSize - patch.bytes.size();
    };
    return undo.fileName.endsWith(".dbf", Qt::CaseInsensitive) &&
           QFileInfo(undo.fileName).fileName() == undo.fileName && undo.newSize >= 0 &&
           std::ranges::all_of(undo.patches, liesInFile);
}

std::vector<FileChange> readJournal(const QString& path) {
    const QByteArray journal = readFile(path);
    QDataStream in(journal);
    in.setVersion(QDataStream::Qt_6_0);
    const auto require = [&](bool holds) {
        if (!holds || in.status() != QDataStream::Ok)
            throw Fault::damagedFile(path, "журнал прерванной записи не читается");
    };
    qint64 unclaimed = journal.size(); // whatever is counted takes bytes of the journal
    const auto readCount = [&] {
        qint64 count = 0;
        in >> count;
        require(count >= 0 && count <= unclaimed);
        unclaimed -= count;
        return count;
    };

    std::vector<FileChange> undos(readCount());
    for (FileChange& undo : undos) {
        in >> undo.fileName >> undo.newSize;
        undo.patches.resize(readCount());
        for (Patch& patch : undo.patches) {
            in >> patch.offset;
            patch.bytes.resize(readCount());
        }
        require(isSound(undo));
    }
    for (FileChange& undo : undos)
        for (Patch& patch : undo.patches)
            require(in.device()->read(patch.bytes.data(), patch.bytes.size()) == patch.bytes.size());
    return undos;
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
    append(listOf(undos));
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
