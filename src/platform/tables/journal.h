#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace tiz {

class Disk;
class Fault;

struct Patch {
    qint64 offset = 0;
    QByteArray bytes;

    qint64 end() const { return offset + bytes.size(); }
};

/// How one file of a folder is to change.
struct FileChange {
    QString fileName;
    QByteArrayView before; ///< its present content; empty for a new file
    std::vector<Patch> patches;
    qint64 newSize = 0;
};

/// Changes several files of a folder as one.
///
/// The bytes about to be overwritten first go into a journal file, which appears in one step. Then
/// the files are changed, and removing the journal is the moment of commit. So while a journal
/// exists the files may be in any state, and writing its bytes back gives the state before.
class Journal {
public:
    Journal(QString folder, Disk& disk);

    /// On a fault the files are as before, or will be after the next `recover`.
    void commit(const std::vector<FileChange>& changes);
    /// Undoes a commit that did not finish, if there is one. A journal that is not whole, or whose checksums
    /// fail, is a damaged file: it stays, and no table is touched.
    void recover();
    bool isPending() const;

private:
    void undoUnfinished();
    Fault toldOfFolder(const Fault& fault) const;
    QString pathOf(const QString& fileName) const;
    void checkUnchanged(const FileChange& change) const;
    void writeJournal(const std::vector<FileChange>& changes);
    void apply(const FileChange& change);
    void restore(const FileChange& undo);

    QString folder_;
    Disk& disk_;
};

} // namespace tiz
