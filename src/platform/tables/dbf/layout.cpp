/*
 * Parses, checks, extends and writes out the header of a table file. The header bytes, the field
 * list and the record size describe the same thing, so reading and `append` advance them together,
 * and descriptor number i always belongs to `fields_[i]`. A layout read from a file is first
 * checked against that file's length and record count, and null flags are placed last. `header`
 * stamps the date, count and sizes on a copy, leaving the other bytes as they were read or
 * appended.
 */
#include "platform/tables/dbf/layout.h"

#include "platform/base/fault.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

namespace tiz::dbf {
namespace {

// The header: a prefix, a descriptor for each field, a terminator, and padding.
constexpr int prefixSize = 32;
constexpr int dateAt = 1;
constexpr int recordCountAt = 4;
constexpr int headerSizeAt = 8;
constexpr int recordSizeAt = 10;
constexpr int codePageAt = 29;
constexpr char terminator = 0x0D;
constexpr int paddingSize = 263;

constexpr char ourVersion = 0x30;
constexpr QByteArrayView versionsWithDoubles = "\x30\x31\x32";
constexpr char mark1251 = '\xC9';
constexpr QByteArrayView marks866 = "\x65\x26";

// A descriptor.
constexpr int descriptorSize = 32;
constexpr int nameSize = 11;
constexpr int typeAt = 11;
constexpr int offsetAt = 12;
constexpr int widthAt = 16;
constexpr int decimalsAt = 17;
constexpr int flagsAt = 18;
constexpr char nullableFlag = 0x02;
constexpr char nullFlagsType = '0';

// Does no bounds check: the caller must know that the bytes from `offset` on exist.
template <class T>
T readAt(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

template <class T>
void writeAt(QByteArray& bytes, int offset, int value) {
    qToLittleEndian(static_cast<T>(value), bytes.data() + offset);
}

// A whole number gets 11 characters because the longest 32-bit value, -2147483648, needs that
// many.
Field fieldFor(const Column& column) {
    constexpr int anyIntWidth = 11;
    constexpr int shownDecimals = 6;
    const QString name = column.name.toUpper();
    switch (column.type) {
    case Column::Type::Whole:
        return {.name = name, .type = 'N', .width = anyIntWidth};
    case Column::Type::Real:
        return {.name = name, .type = 'B', .width = 8, .decimals = shownDecimals};
    case Column::Type::Flag:
        return {.name = name, .type = 'L', .width = 1};
    case Column::Type::Time:
        return {.name = name, .type = 'T', .width = 8};
    case Column::Type::Text:
        break;
    }
    return {.name = name, .type = 'C', .width = column.width};
}

/// The older members of the family have neither doubles nor times: to them a `B` refers to a memo file.
Field inOlderTypes(const Field& field) {
    constexpr int widestNumber = 19;
    constexpr int keptDecimals = 10;
    if (field.type == 'B')
        return {.name = field.name, .type = 'N', .width = widestNumber, .decimals = keptDecimals};
    if (field.type == 'T')
        return {.name = field.name, .type = 'D', .width = 8};
    return field;
}

bool hasSoundWidth(const Field& field) {
    switch (field.type) {
    case 'B':
        return field.width == 8 || field.width == 10; // the wider one refers to a memo file
    case 'D':
    case 'T':
        return field.width == 8;
    case 'I':
        return field.width == 4;
    case 'N':
    case 'F':
        // Also refuses a width of 0, since no count of decimals is below it.
        return field.decimals < field.width;
    default:
        return field.width > 0;
    }
}

// Decides how `blankRecord` fills a field: zero bytes for a binary one, spaces for the others. A
// memo reference of the types listed here counts as binary only when it is 4 bytes wide.
bool isBinary(const Field& field) {
    const bool refersToMemo = QByteArrayView("MGPW").contains(field.type);
    return QByteArrayView("BITY0").contains(field.type) || (refersToMemo && field.width == 4);
}

} // namespace

// Without fields the terminator directly follows the prefix, and the header takes 32 + 1 + 263 =
// 296 bytes. Every appended field adds 32 to that.
Layout::Layout() : header_(prefixSize + 1 + paddingSize, '\0') {
    header_[0] = ourVersion;
    header_[codePageAt] = mark1251;
    header_[prefixSize] = terminator;
}

Layout::Layout(const QByteArray& file, const QString& path) {
    // The length is tested first, since the header size is itself read from the prefix.
    if (file.size() <= prefixSize || readAt<quint16>(file, headerSizeAt) > file.size())
        throw Fault::damagedFile(path, "это не таблица, или ее заголовок оборван");
    header_ = file.left(readAt<quint16>(file, headerSizeAt));
    readFields(path);
    // `readFields` has summed the widths into `recordSize_` by now, so the sum can be compared
    // with the size that the file states.
    if (fields_.empty() || recordSize_ != readAt<quint16>(file, recordSizeAt))
        throw Fault::damagedFile(path, "длина записи не соответствует полям");
    // The count is read as signed, so one above 2147483647 shows up as negative. `surplusOf` needs
    // this check to come first: it assumes that the counted records end within the file.
    if (recordCountOf(file) < 0 || recordOffset(recordCountOf(file)) > file.size())
        throw Fault::damagedFile(path, "записей меньше, чем указано в заголовке");
    // As an append of another program leaves it when it was cut short: whatever lies beyond the count would
    // be lost with the next change.
    if (const std::optional<QString> surplus = surplusOf(file))
        throw Fault::damagedFile(path, *surplus);
    placeNullFlags();
}

std::optional<QString> Layout::surplusOf(const QByteArray& file) const {
    const int counted = recordCountOf(file);
    const qint64 end = recordOffset(counted);
    const qint64 surplus = file.size() - end;
    if (surplus == 0 || (surplus == 1 && file.back() == endOfFile))
        return std::nullopt;
    // At least one byte follows the counted records here, so `end` is a valid index.
    if (file.at(end) == endOfFile)
        return QString("после метки конца таблицы лишние байты: %1").arg(surplus - 1);
    const qint64 beforeMark = file.back() == endOfFile ? surplus - 1 : surplus;
    // The surplus passes for records only if it divides evenly and each piece starts with a live
    // or deleted mark. With records of 10 bytes, a count of 3 and 21 surplus bytes ending in the
    // end mark, 20 bytes remain, which makes 2 more records: 5 in the file against 3 in the
    // header.
    bool areRecords = beforeMark % recordSize_ == 0;
    for (qint64 at = end; areRecords && at < end + beforeMark; at += recordSize_)
        areRecords = file.at(at) == liveMark || file.at(at) == deletedMark;
    if (!areRecords)
        return QString("после записей лишние байты, которые не составляют записи: %1").arg(beforeMark);
    return QString("записей больше, чем указано в заголовке: в файле %1, в заголовке %2")
        .arg(counted + beforeMark / recordSize_)
        .arg(counted);
}

void Layout::readFields(const QString& path) {
    // Running past the end enters the body instead of ending the loop, so that a list without a
    // terminator reaches the fault below. This also catches a stated header size smaller than the
    // prefix.
    for (int at = prefixSize; at >= header_.size() || header_.at(at) != terminator; at += descriptorSize) {
        // `>=` keeps one byte beyond the descriptor for the terminator: a single field needs a
        // header of at least 65 bytes, and 64 is refused.
        if (at + descriptorSize >= header_.size())
            throw Fault::damagedFile(path, "это не таблица, или список ее полей оборван");
        const char* name = header_.constData() + at;
        // The offset is computed from the widths, not taken from the descriptor. Since
        // `recordSize_` starts at 1 for the deletion mark, fields of widths 11 and 8 lie at 1 and
        // 12 and give a record of 20 bytes.
        const Field field{.name = QString::fromLatin1(name, qstrnlen(name, nameSize)).trimmed().toUpper(),
                          .type = header_.at(at + typeAt),
                          .offset = recordSize_,
                          .width = readAt<quint8>(header_, at + widthAt),
                          .decimals = readAt<quint8>(header_, at + decimalsAt)};
        if (field.name.isEmpty() || !hasSoundWidth(field))
            throw Fault::damagedFile(path, QString("неверно описано поле %1").arg(fields_.size() + 1));
        // A reader would take one of the two and leave the other, so neither can be trusted.
        if (find(field.name))
            throw Fault::wrongStructure(path, QString("поле %1 записано дважды").arg(field.name));
        fields_.push_back(field);
        recordSize_ += field.width;
    }
}

// Nullable fields get consecutive bits in the order of their descriptors. With one byte of flags
// at offset 20 these are bits 160 to 167; fields beyond the last bit keep -1. It needs the
// complete field list, as the flags may come after the fields they describe.
void Layout::placeNullFlags() {
    const auto flags = std::ranges::find(fields_, nullFlagsType, &Field::type);
    if (flags == fields_.end())
        return;
    int bit = flags->offset * 8;
    const int end = bit + flags->width * 8;
    for (std::size_t i = 0; i < fields_.size() && bit < end; ++i)
        if (header_.at(descriptorOffset(i) + flagsAt) & nullableFlag)
            fields_[i].nullBit = bit++;
}

int Layout::descriptorOffset(std::size_t field) const {
    return prefixSize + static_cast<int>(field) * descriptorSize;
}

QStringList Layout::fieldNames() const {
    QStringList names;
    for (const Field& field : fields_)
        names.append(field.name);
    return names;
}

// The pointer leads into `fields_`, so a later `append` may invalidate it. Cells therefore hold a
// copy of the field.
const Field* Layout::find(const QString& name) const {
    const auto found = std::ranges::find(fields_, name.toUpper(), &Field::name);
    return found == fields_.end() ? nullptr : &*found;
}

CodePage Layout::codePage() const {
    return marks866.contains(header_.at(codePageAt)) ? CodePage::Dos866 : CodePage::Windows1251;
}

void Layout::append(const Column& column) {
    Field field = fieldFor(column);
    if (!versionsWithDoubles.contains(header_.at(0)))
        field = inOlderTypes(field);
    field.offset = recordSize_;
    // The file stores both sizes in 16 bits, so neither may pass 65535. The check precedes the
    // changes, and a fault leaves the layout as it was.
    if (std::max(recordSize_ + field.width, headerSize() + descriptorSize) >
        std::numeric_limits<quint16>::max())
        throw Fault(Fault::Kind::Overflow, "В таблице нет места для поля " + field.name);

    QByteArray descriptor = field.name.toLatin1().leftJustified(descriptorSize, '\0');
    descriptor[typeAt] = field.type;
    writeAt<quint32>(descriptor, offsetAt, field.offset);
    writeAt<quint8>(descriptor, widthAt, field.width);
    writeAt<quint8>(descriptor, decimalsAt, field.decimals);
    // Goes in where the terminator stands, pushing it and the padding along. The place is counted
    // from the fields so far, so this must precede the `push_back`.
    header_.insert(descriptorOffset(fields_.size()), descriptor);
    fields_.push_back(field);
    recordSize_ += field.width;
}

QByteArray Layout::header(int recordCount) const {
    QByteArray bytes = header_;
    const QDate today = QDate::currentDate();
    writeAt<quint8>(bytes, dateAt, today.year() % 100);
    writeAt<quint8>(bytes, dateAt + 1, today.month());
    writeAt<quint8>(bytes, dateAt + 2, today.day());
    writeAt<quint32>(bytes, recordCountAt, recordCount);
    writeAt<quint16>(bytes, headerSizeAt, headerSize());
    writeAt<quint16>(bytes, recordSizeAt, recordSize_);
    return bytes;
}

QByteArray Layout::blankRecord() const {
    // The first byte belongs to no field and stays a space, which is the live mark.
    QByteArray record(recordSize_, ' ');
    for (const Field& field : fields_)
        if (isBinary(field))
            std::fill_n(record.begin() + field.offset, field.width, '\0');
    return record;
}

int Layout::recordCountOf(const QByteArray& file) {
    return readAt<qint32>(file, recordCountAt);
}

} // namespace tiz::dbf
