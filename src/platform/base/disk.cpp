/*
 * Changes files through a replaceable Disk and turns refusals of the os functions into thrown
 * Faults. A Disk method makes its os call and passes the result to requireContent or requireName,
 * which decide whether the file or its folder is named as the thing to make writable. Writing and
 * resizing first test the read-only mark. The free functions at the end do the same translation
 * for failures inside libraries, where only the system's last error is left to go by.
 */
#include "platform/base/disk.h"

#include "platform/base/fault.h"
#include "platform/base/system_files.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace tiz {
namespace {

std::filesystem::path native(const QString& path) {
    // std::filesystem converts UTF-16 to the native encoding, whereas on Windows a plain char
    // string would be read in the system's code page.
    return path.toStdU16String();
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

bool isMarkedReadOnly(const QFileInfo& file) {
    const QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // A privileged user can be allowed to write a file that has no write permission set, so
    // isWritable alone would miss the mark. A file that does not exist is not marked.
    return file.exists() && (!file.isWritable() || !(file.permissions() & anyWrite));
}

/// `holder` is what the user must make writable: the file or its folder.
Fault faultOf(os::Refusal refusal, const QString& path, const QString& holder) {
    switch (refusal) {
    case os::Refusal::DiskFull:
        return Fault::diskFull(path);
    case os::Refusal::NotWritable:
        return Fault::notWritable(holder);
    case os::Refusal::DiskError:
        return Fault::diskError(path);
    // Whatever is not one of the three cases above, None included, is reported as a file in use.
    default:
        return Fault::inUse(path);
    }
}

void require(os::Refusal refusal, const QString& path, const QString& holder) {
    if (refusal != os::Refusal::None)
        throw faultOf(refusal, path, holder);
}

/// A file's content is refused by the file, unless the file is not there yet.
void requireContent(os::Refusal refusal, const QString& path) {
    require(refusal, path, QFileInfo::exists(path) ? path : folderOf(path));
}

/// A name is refused by its folder, unless the file itself is marked read-only.
void requireName(os::Refusal refusal, const QString& path) {
    require(refusal, path, isMarkedReadOnly(QFileInfo(path)) ? path : folderOf(path));
}

Disk* standIn = nullptr; // the disk that a test has put in the system's place

} // namespace

Disk& Disk::system() {
    static Disk disk;
    return standIn ? *standIn : disk;
}

void Disk::substitute(Disk* disk) {
    // Only the pointer is kept, so the caller must keep the disk alive until another call replaces
    // it.
    standIn = disk;
}

void Disk::write(const QString& path, qint64 offset, const QByteArray& bytes) {
    checkWritable(path);
    requireContent(os::write(native(path), offset, std::string_view(bytes.constData(), bytes.size())), path);
}

void Disk::resize(const QString& path, qint64 size) {
    checkWritable(path);
    requireContent(os::resize(native(path), size), path);
}

void Disk::flush(const QString& path) {
    requireContent(os::flush(native(path)), path);
}

void Disk::rename(const QString& from, const QString& to) {
    // A refusal is reported for the target or its folder, not for the source.
    requireName(os::rename(native(from), native(to)), to);
}

void Disk::remove(const QString& path) {
    requireName(os::remove(native(path)), path);
}

void Disk::create(const QString& path, const QByteArray& bytes) {
    // Cutting the file to nothing first removes old content: 10 bytes written over a file of 100
    // would otherwise leave 90 old ones behind. The flush comes last so that it covers the new
    // bytes.
    resize(path, 0);
    write(path, 0, bytes);
    flush(path);
}

void checkWritable(const QString& path) {
    const QFileInfo file(path);
    // A folder, or anything else that is not a regular file, cannot be written as one and is
    // reported as in use.
    if (file.exists() && !file.isFile())
        throw Fault::inUse(path);
    if (isMarkedReadOnly(file))
        throw Fault::notWritable(path);
}

Fault lastLibraryRefusal(const QString& folder) {
    constexpr qint64 littleRoom = 1 << 20;                // bytes
    const os::Refusal refusal = os::lastLibraryRefusal(); // before anything else can change the system's word
    const QStorageInfo disk(folder);
    // Less than 1,048,576 free bytes outweighs whatever refusal the system gave; the refusal
    // counts only when there is more room or the free space cannot be told.
    if (disk.isValid() && disk.bytesAvailable() < littleRoom)
        return Fault::diskFull(folder);
    return faultOf(refusal, folder, folder);
}

void forgetLastFailure() {
    os::forgetLastFailure();
}

Fault lastReadRefusal(const QString& path) {
    // Refusals other than a disk error are narrowed to InUse, so a failed read is not reported as
    // a full disk or a missing right to write.
    const bool failed = os::lastLibraryRefusal() == os::Refusal::DiskError;
    return faultOf(failed ? os::Refusal::DiskError : os::Refusal::InUse, path, path);
}

void checkReplaceable(const QString& path) {
    checkWritable(path);
    requireContent(os::openForWriting(native(path)), path);
}

} // namespace tiz
