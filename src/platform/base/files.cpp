#include "platform/base/files.h"

#include "platform/base/disk.h"
#include "platform/base/fault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <functional>

namespace tiz {
namespace {

/// A file that is about to be replaced by a draft written beside it.
struct Replacement {
    QString path;
    bool existed = false;

    QString draft() const { return path + ".~new"; }
    QString backup() const { return path + ".~old"; }
};

/// The draft and the backup are ours: a refusal to write them is told of the file that the user knows.
void onBehalfOf(const Replacement& file, const std::function<void()>& step) {
    try {
        step();
    } catch (const Fault& fault) {
        if (fault.isRefusal() && (fault.path() == file.draft() || fault.path() == file.backup()))
            throw fault.about(file.path);
        throw;
    }
}

void prepare(const Replacement& file, const QByteArray& bytes, bool withBackup) {
    checkWritable(file.path);
    onBehalfOf(file, [&] {
        Disk::system().create(file.draft(), bytes);
        if (file.existed && withBackup)
            Disk::system().create(file.backup(), readFile(file.path));
    });
}

void putBack(const Replacement& file) {
    if (file.existed)
        Disk::system().rename(file.backup(), file.path);
    else
        Disk::system().remove(file.path);
}

void swapIn(const std::vector<Replacement>& files) {
    auto next = files.begin();
    try {
        for (; next != files.end(); ++next)
            Disk::system().rename(next->draft(), next->path);
    } catch (const Fault&) {
        std::for_each(files.begin(), next, putBack);
        throw;
    }
}

} // namespace

std::optional<QString> findFile(const QString& path) {
    const QFileInfo wanted(path);
    if (wanted.isFile())
        return path;
    const QDir folder = wanted.dir();
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return std::nullopt;
}

QByteArray readFile(const QString& path) {
    const std::optional<QString> found = findFile(path);
    if (!found)
        throw Fault::missingFile(path);
    QFile file(*found);
    if (!file.open(QIODevice::ReadOnly))
        throw Fault::inUse(*found);
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        throw Fault::inUse(*found);
    return bytes;
}

void replaceFiles(const std::vector<FileContent>& files) {
    std::vector<Replacement> replacements;
    const auto removeLeftovers = qScopeGuard([&] {
        for (const Replacement& file : replacements) {
            QFile::remove(file.draft());
            QFile::remove(file.backup());
        }
    });
    for (const FileContent& file : files) {
        const std::optional<QString> old = findFile(file.path);
        replacements.push_back({old.value_or(file.path), old.has_value()});
        prepare(replacements.back(), file.bytes, files.size() > 1);
    }
    swapIn(replacements);
}

void replaceFile(const QString& path, const QByteArray& bytes) {
    replaceFiles({{path, bytes}});
}

} // namespace tiz
