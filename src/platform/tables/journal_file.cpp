#include "platform/tables/journal_file.h"

#include "platform/base/checksum.h"
#include "platform/base/fault.h"
#include "platform/base/files.h"

#include <QDataStream>
#include <QFileInfo>
#include <algorithm>

namespace tiz {
namespace {

/// Begins a journal with checksums. One of the earlier builds begins with its count of changes, whose first
/// byte is zero; a mark with a flipped bit read as such a count counts more changes than the file has bytes.
constexpr char mark[] = {'T', 'I', 'Z', 'J'};
constexpr quint32 formatWithChecksums = 2;

bool isSound(const FileChange& undo) {
    const auto liesInFile = [&](const Patch& patch) {
        return patch.offset >= 0 && patch.offset <= undo.newSize - patch.bytes.size();
    };
    return undo.fileName.endsWith(".dbf", Qt::CaseInsensitive) &&
           QFileInfo(undo.fileName).fileName() == undo.fileName && undo.newSize >= 0 &&
           std::ranges::all_of(undo.patches, liesInFile);
}

class JournalReader {
public:
    explicit JournalReader(const QString& path)
        : path_(path), journal_(readFile(path)), in_(journal_), unclaimed_(journal_.size()) {
        in_.setVersion(QDataStream::Qt_6_0);
    }

    std::vector<FileChange> read() {
        readMark();
        readList();
        readPatches();
        require(in_.atEnd());
        return std::move(undos_);
    }

private:
    void require(bool holds) const {
        if (!holds || in_.status() != QDataStream::Ok)
            throw Fault::damagedFile(path_, "журнал прерванной записи не читается");
    }

    /// Whatever is counted takes bytes of the journal, so no count can make us reserve more.
    qint64 readCount() {
        qint64 count = 0;
        in_ >> count;
        require(count >= 0 && count <= unclaimed_);
        unclaimed_ -= count;
        return count;
    }

    /// A journal of an earlier build has no checksums, and is written back as that build would.
    void readMark() {
        summed_ = QByteArrayView(journal_).startsWith(QByteArrayView(mark, sizeof mark));
        if (!summed_)
            return;
        quint32 format = 0;
        in_.skipRawData(sizeof mark);
        in_ >> format;
        require(format == formatWithChecksums);
    }

    void readList() {
        undos_.resize(readCount());
        for (FileChange& undo : undos_) {
            in_ >> undo.fileName >> undo.newSize;
            undo.patches.resize(readCount());
            for (Patch& patch : undo.patches) {
                in_ >> patch.offset;
                patch.bytes.resize(readCount());
                if (summed_)
                    in_ >> sums_.emplace_back();
            }
            require(isSound(undo));
        }
        if (summed_) {
            const qint64 listSize = in_.device()->pos();
            quint32 listSum = 0;
            in_ >> listSum;
            require(listSum == crc32(QByteArrayView(journal_).first(listSize)));
        }
    }

    void readPatches() {
        auto sum = sums_.begin();
        for (FileChange& undo : undos_)
            for (Patch& patch : undo.patches) {
                require(in_.device()->read(patch.bytes.data(), patch.bytes.size()) == patch.bytes.size());
                require(!summed_ || crc32(patch.bytes) == *sum++);
            }
    }

    QString path_;
    QByteArray journal_;
    QDataStream in_;
    qint64 unclaimed_;
    bool summed_ = false;
    std::vector<FileChange> undos_;
    std::vector<quint32> sums_; ///< of the patches in the order of the list
};

} // namespace

QByteArray journalListOf(const std::vector<FileChange>& undos) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out.writeRawData(mark, sizeof mark);
    out << formatWithChecksums << qint64{std::ssize(undos)};
    for (const FileChange& undo : undos) {
        out << undo.fileName << undo.newSize << qint64{std::ssize(undo.patches)};
        for (const Patch& patch : undo.patches)
            out << patch.offset << qint64{patch.bytes.size()} << crc32(patch.bytes);
    }
    const quint32 listSum = crc32(bytes);
    out << listSum;
    return bytes;
}

std::vector<FileChange> readJournal(const QString& path) {
    return JournalReader(path).read();
}

} // namespace tiz
