/*
 * Converts between the bytes of one field in a DBF record and one member of a row. Cell::read and
 * Cell::write branch on the column's type, and the helpers on the letter of the field's type;
 * numbers and flags travel between them as a double. typesAgree, typesMatch and mayAlter judge a
 * pairing without a record, and read and write do not repeat that check.
 */
#include "platform/tables/dbf/cell.h"

#include "platform/base/numbers.h"

#include <QtEndian>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tiz::dbf {
namespace {

constexpr int millisecondsAt = 4; ///< a time is a Julian day and the milliseconds since its midnight
constexpr char dateFormat[] = "yyyyMMdd";

bool isPadding(char byte) {
    return byte == ' ' || byte == '\0';
}

QByteArrayView withoutTrailingPadding(const char* bytes, int width) {
    while (width > 0 && isPadding(bytes[width - 1]))
        --width;
    return {bytes, width};
}

/// Blanks, a lone point, and the asterisks that other programs leave for an overflow all read as 0; but
/// asterisks in a required column are no number, because a key of 0 would orphan the row.
std::optional<double> readDigits(const char* bytes, int width, bool required) {
    const char* end = withoutTrailingPadding(bytes, width).end();
    // The plus sign is skipped because std::from_chars does not accept one.
    const char* start = std::find_if(bytes, end, [](char c) { return !isPadding(c) && c != '+'; });
    if (required && std::find(start, end, '*') != end)
        return std::nullopt;
    // An empty range passes too, so a blank field gives 0 here even in a required column.
    if (std::all_of(start, end, [](char c) { return c == '*' || c == '.'; }))
        return 0;
    int whole = 0;
    // Accepted only if the whole text is used up: "12.5" stops at the point and a number too big
    // for an int reports an error, so both go on to be read as a double.
    if (const auto parsed = std::from_chars(start, end, whole); parsed.ptr == end && parsed.ec == std::errc())
        return whole;
    bool parsed = false;
    // A decimal comma is taken as a point: "3,14" reads as 3.14.
    const double value = QByteArray(start, end - start).replace(',', '.').toDouble(&parsed);
    return parsed ? std::optional(value) : std::nullopt;
}

/// Gives up decimals before it gives up.
bool writeDigits(double value, const Field& field, char* bytes) {
    char digits[256];
    // With a width of 6 and 3 decimals, 1234.5678 fails as 1234.568 and as 1234.57, then fits as
    // 1234.6. The field's bytes stay untouched until an attempt fits.
    for (int decimals = field.decimals; decimals >= 0; --decimals) {
        const auto [end, error] = std::to_chars(digits, digits + field.width, roundTo(value, decimals),
                                                std::chars_format::fixed, decimals);
        if (error == std::errc()) {
            std::fill_n(bytes, field.width, ' ');
            std::copy_backward(digits, end, bytes + field.width);
            return true;
        }
    }
    return false;
}

std::optional<double> readNumber(const Field& field, const char* bytes, bool required) {
    switch (field.type) {
    // Eight bytes are read whatever the field's width, which is why typesAgree and typesMatch
    // insist on 8.
    case 'B':
        return qFromLittleEndian<double>(bytes);
    case 'I':
        return qFromLittleEndian<qint32>(bytes);
    case 'L':
        return QByteArrayView("TtYy").contains(*bytes);
    default:
        return readDigits(bytes, field.width, required);
    }
}

bool writeNumber(double value, const Field& field, char* bytes) {
    switch (field.type) {
    case 'B':
        qToLittleEndian(value, bytes);
        return true;
    case 'I':
        qToLittleEndian(qint32{roundToInt(value)}, bytes);
        // A value beyond 32 bits cannot equal the stored integer and is reported as a failure,
        // though the bytes are already written.
        return roundToInt(value) == std::round(value);
    case 'L':
        *bytes = value != 0 ? 'T' : 'F';
        return true;
    default:
        return writeDigits(value, field, bytes);
    }
}

QDateTime readTime(const Field& field, const char* bytes) {
    // Tested before decoding, because zero bytes would otherwise pass for Julian day 0, which is a
    // valid date in Qt.
    if (std::all_of(bytes, bytes + field.width, isPadding))
        return {};
    if (field.type == 'D')
        return QDate::fromString(QString::fromLatin1(bytes, field.width), dateFormat).startOfDay();
    return {QDate::fromJulianDay(qFromLittleEndian<qint32>(bytes)),
            QTime::fromMSecsSinceStartOfDay(qFromLittleEndian<qint32>(bytes + millisecondsAt))};
}

void writePadded(const QByteArray& text, const Field& field, char* bytes) {
    std::fill_n(bytes, field.width, ' ');
    // A longer text is cut so that it cannot run into the next field.
    std::copy_n(text.begin(), std::min<qsizetype>(text.size(), field.width), bytes);
}

void writeTime(const QDateTime& time, const Field& field, char* bytes) {
    if (field.type == 'D')
        return writePadded(time.toString(dateFormat).toLatin1(), field, bytes);
    // An empty QDateTime is stored as zero bytes here and as blanks in a date field; readTime
    // turns both back into an empty one.
    qToLittleEndian(static_cast<qint32>(time.isValid() ? time.date().toJulianDay() : 0), bytes);
    qToLittleEndian(qint32{time.time().msecsSinceStartOfDay()}, bytes + millisecondsAt);
}

bool isNull(const Field& field, const char* record) {
    // Bits count from the start of the record, lowest bit of a byte first: nullBit 10 is bit 2 of
    // byte 1. A negative nullBit marks a field that cannot be null.
    return field.nullBit >= 0 && (record[field.nullBit / 8] >> field.nullBit % 8 & 1);
}

void clearNull(const Field& field, char* record) {
    if (field.nullBit >= 0)
        record[field.nullBit / 8] &= static_cast<char>(~(1 << field.nullBit % 8));
}

} // namespace

// The looser test: a number or flag may also come from a text field, and each may stand in the
// other's kind of field.
bool Cell::typesAgree() const {
    if (column->type == Column::Type::Time)
        return field.type == 'D' || field.type == 'T';
    if (column->type == Column::Type::Text)
        return field.type == 'C';
    return QByteArrayView("CNFIL").contains(field.type) || (field.type == 'B' && field.width == 8);
}

bool Cell::typesMatch() const {
    switch (column->type) {
    case Column::Type::Whole:
    case Column::Type::Real:
        return QByteArrayView("NFI").contains(field.type) || (field.type == 'B' && field.width == 8);
    case Column::Type::Flag:
        return field.type == 'L';
    case Column::Type::Text:
    case Column::Type::Time:
        break;
    }
    return typesAgree();
}

// False where the field can hold the value exactly. A whole number in a field of digits loses at
// most zero decimals; if it is still too long, write fails instead of changing it. True means only
// that a change is not ruled out.
bool Cell::mayAlter() const {
    const bool exactInDigits = column->type != Column::Type::Real && field.type == 'N';
    const bool exactAsFlag = column->type == Column::Type::Flag;
    return field.type != 'B' && !exactInDigits && !exactAsFlag;
}

bool Cell::read(const char* record, void* row) const {
    const char* bytes = record + field.offset;
    const bool null = isNull(field, record);
    if (column->type == Column::Type::Text) {
        const QByteArrayView text = withoutTrailingPadding(bytes, null ? 0 : field.width);
        column->member<QString>(row) = text.isEmpty() ? QString() : decodeText(text, codePage);
    } else if (column->type == Column::Type::Time) {
        column->member<QDateTime>(row) = null ? QDateTime() : readTime(field, bytes);
    } else {
        // The bytes of a null field are not looked at: it reads as 0, in a required column too.
        const std::optional<double> value = null ? 0 : readNumber(field, bytes, column->required);
        // A binary field can hold NaN or infinity. On failure the member keeps its former value.
        if (!value || !std::isfinite(*value))
            return false;
        column->setNumber(row, *value);
    }
    return true;
}

bool Cell::write(const void* row, char* record) const {
    char* bytes = record + field.offset;
    // A null bit left set would make read ignore the bytes written below. It is cleared even if
    // the number then turns out not to fit.
    clearNull(field, record);
    if (column->type == Column::Type::Text)
        writePadded(encodeText(column->member<QString>(row), codePage), field, bytes);
    else if (column->type == Column::Type::Time)
        writeTime(column->member<QDateTime>(row), field, bytes);
    else
        return std::isfinite(column->number(row)) && writeNumber(column->number(row), field, bytes);
    return true;
}

} // namespace tiz::dbf
