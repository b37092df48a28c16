#pragma once

#include "platform/base/code_page.h"
#include "platform/tables/column.h"

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

namespace tiz::dbf {

constexpr char liveMark = ' ';
constexpr char deletedMark = '*';
constexpr char endOfFile = 0x1A;

/// A field of a table file.
struct Field {
    QString name; ///< in upper case
    char type = 'C';
    int offset = 0; ///< in the record, whose first byte is the deletion mark
    int width = 0;
    int decimals = 0;
    int nullBit = -1; ///< its place in the record's null flags, counted from the record's start
};

/// The header of a table file: how its records are laid out. It keeps the bytes it was read from,
/// so what we do not understand in them is written back.
class Layout {
public:
    /// A new layout without fields.
    Layout();
    /// The layout of a whole file. Faults, naming `path`, unless the file is all there and sound, and holds
    /// no more than the records that its header counts.
    Layout(const QByteArray& file, const QString& path);

    QStringList fieldNames() const;
    const Field* find(const QString& name) const;
    CodePage codePage() const;
    int headerSize() const { return static_cast<int>(header_.size()); }
    int recordSize() const { return recordSize_; }
    qint64 recordOffset(int index) const { return headerSize() + qint64{index} * recordSize_; }

    /// Adds a field for the column at the end of the record.
    void append(const Column& column);
    /// The header of a file of this many records, dated today.
    QByteArray header(int recordCount) const;
    QByteArray blankRecord() const;

    static int recordCountOf(const QByteArray& file);

private:
    void readFields(const QString& path);
    /// What follows the records that the header counts, besides the end mark, which is optional; nothing
    /// when nothing does.
    std::optional<QString> surplusOf(const QByteArray& file) const;
    void placeNullFlags();
    int descriptorOffset(std::size_t field) const;

    QByteArray header_;
    std::vector<Field> fields_;
    int recordSize_ = 1;
};

} // namespace tiz::dbf
