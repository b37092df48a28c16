#pragma once

#include <QByteArray>
#include <QString>

namespace tiz {

/// The operations by which files change. Each succeeds or faults with "access denied". They are
/// virtual so that a test can make the n-th one fail.
class Disk {
public:
    virtual ~Disk() = default;
    static Disk& system();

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

} // namespace tiz
