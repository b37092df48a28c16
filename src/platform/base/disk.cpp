#include "platform/base/disk.h"

#include "platform/base/fault.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tiz {
namespace {

void require(bool succeeded, const QString& path) {
    if (!succeeded)
        throw Fault::accessDenied(path);
}

void openToChange(QFile& file) {
    checkWritable(file.fileName());
    require(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered), file.fileName());
}

#ifdef Q_OS_WIN
bool flushToDisk(const QString& path) {
    QFile file(path);
    return QFileInfo(path).isDir() || (file.open(QIODevice::ReadWrite) && ::_commit(file.handle()) == 0);
}
#else
bool flushToDisk(const QString& path) {
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (handle < 0)
        return false;
    const bool flushed = ::fsync(handle) == 0 || errno == EINVAL; // some file systems cannot flush a folder
    ::close(handle);
    return flushed;
}
#endif

} // namespace

Disk& Disk::system() {
    static Disk disk;
    return disk;
}

void Disk::write(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    openToChange(file);
    require(file.seek(offset) && file.write(bytes) == bytes.size(), path);
}

void Disk::resize(const QString& path, qint64 size) {
    QFile file(path);
    openToChange(file);
    require(file.resize(size), path);
}

void Disk::flush(const QString& path) {
    require(flushToDisk(path), path);
}

void Disk::rename(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
    require(!error, to);
}

void Disk::remove(const QString& path) {
    require(QFile::remove(path) || !QFile::exists(path), path);
}

void Disk::create(const QString& path, const QByteArray& bytes) {
    resize(path, 0);
    write(path, 0, bytes);
    flush(path);
}

void checkWritable(const QString& path) {
    const QFileInfo file(path);
    const QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    require(!file.exists() || (file.isFile() && file.isWritable() && (file.permissions() & anyWrite)), path);
}

} // namespace tiz
