#pragma once

#include <QByteArray>
#include <QString>

namespace tiz {

class Fault;

/// The operations by which files change. Each succeeds or faults with the system's refusal: the file in
/// use, a file or folder that cannot be written, or a full disk. They are virtual so that a test can make
/// the n-th one fail.
class Disk {
public:
    virtual ~Disk() = default;
    /// The disk that files change through: the system's, unless a test has put another in its place.
    static Disk& system();
    /// Puts a disk in the system's place, as a test does to make it fail; null puts the system's back.
    static void substitute(Disk* disk);

    /// These two create the file when it does not exist.
    virtual void write(const QString& path, qint64 offset, const QByteArray& bytes);
    virtual void resize(const QString& path, qint64 size);
    /// Returns once a file's content, or a folder's list of files, would survive a power cut.
    virtual void flush(const QString& path);
    /// Replaces `to` in one step.
    virtual void rename(const QString& from, const QString& to);
    virtual void remove(const QString& path);

    /// Makes a file with exactly these bytes and flushes it.
    void create(const QString& path, const QByteArray& bytes);
};

/// Faults for a file that is marked read-only, even when the user's rights would override the mark.
void checkWritable(const QString& path);
/// Faults as `checkWritable` does, and also for a file that another program holds open, as a spreadsheet
/// program holds the workbook that it shows.
void checkReplaceable(const QString& path);

/// What a library's last failure to write in the folder stands for, as after a failed `fwrite`. A library
/// that has cleaned up after the failure may have lost the system's word for it, so a nearly full disk counts
/// as full.
Fault lastLibraryRefusal(const QString& folder);
/// To be called just before the library call whose failure `lastLibraryRefusal` is to explain.
void forgetLastFailure();
/// What a failure to open or read the file stands for, as `lastLibraryRefusal` finds it: a disk that failed,
/// or else the file in use.
Fault lastReadRefusal(const QString& path);

} // namespace tiz
