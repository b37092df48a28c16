#include "platform/base/files.h"

#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/base/file_group.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tiz {

namespace {

/// The file's name in other letter case, or the same name when it has no letters with a case.
QString inOtherCase(const QFileInfo& file) {
    const QString name = file.fileName();
    const QString upper = name.toUpper();
    return file.dir().filePath(upper != name ? upper : name.toLower());
}

} // namespace

/// A file system that ignores letter case, as that of Windows, opens a file by its name in any case: there
/// only the folder's list tells the file's own name.
std::optional<QString> findFile(const QString& path) {
    const QFileInfo wanted(path);
    if (wanted.isFile() && !QFileInfo::exists(inOtherCase(wanted)))
        return path;
    const QDir folder = wanted.dir();
    const QStringList names = folder.entryList(QDir::Files);
    if (names.contains(wanted.fileName()))
        return path;
    for (const QString& name : names)
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return std::nullopt;
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QByteArray readFile(const QString& path) {
    const std::optional<QString> found = findFile(path);
    if (!found)
        throw Fault::missingFile(path);
    forgetLastFailure();
    QFile file(*found);
    if (!file.open(QIODevice::ReadOnly))
        throw lastReadRefusal(*found);
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        throw lastReadRefusal(*found);
    return bytes;
}

void replaceFiles(const std::vector<FileContent>& files, const QStringList& removed) {
    if (files.size() == 1 && removed.isEmpty())
        replaceFile(files.front().path, files.front().bytes);
    else
        replaceGroup(files, removed);
}

/// The draft is ours: a refusal to write it is told of the file that the user knows.
void replaceFile(const QString& path, const QByteArray& bytes) {
    const QString target = findFile(path).value_or(path);
    const QString draft = draftOf(target);
    checkWritable(target);
    try {
        Disk::system().create(draft, bytes);
        Disk::system().rename(draft, target);
    } catch (const Fault& fault) {
        QFile::remove(draft);
        throw fault.isRefusal() && fault.path() == draft ? fault.about(target) : fault;
    }
}

} // namespace tiz
