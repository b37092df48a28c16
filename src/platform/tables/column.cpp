/*
 * Reads, writes, compares and copies one member of a row through an untyped pointer; the column's
 * type decides what is taken to stand at its offset. get and set carry a QVariant, number and
 * setNumber a double. Nothing here checks that the row is of the struct the column was declared
 * for, so callers must pair them rightly.
 */
#include "platform/tables/column.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <cstring>

namespace tiz {

QVariant Column::get(const void* row) const {
    switch (type) {
    case Type::Whole:
        return static_cast<int>(number(row));
    case Type::Real:
        return member<double>(row);
    case Type::Text:
        return member<QString>(row);
    case Type::Flag:
        return member<bool>(row);
    case Type::Time:
        return member<QDateTime>(row);
    }
    return {};
}

void Column::set(void* row, const QVariant& value) const {
    // Cut first, trimmed second: with a width of 5, "abcd ef" becomes "abcd " and then "abcd".
    if (type == Type::Text)
        member<QString>(row) = trimRight(value.toString().left(width));
    else if (type == Type::Time)
        member<QDateTime>(row) = value.toDateTime();
    else
        setNumber(row, value.toDouble());
}

// A whole number is copied as bytes because the member may be an enumeration.
double Column::number(const void* row) const {
    if (type == Type::Real)
        return member<double>(row);
    if (type == Type::Flag)
        return member<bool>(row);
    int whole = 0;
    if (type == Type::Whole)
        std::memcpy(&whole, &member<std::byte>(row), sizeof whole);
    return whole;
}

// Texts and times go on to set, which stores both itself, so the two methods cannot call each
// other endlessly.
void Column::setNumber(void* row, double value) const {
    if (type == Type::Real) {
        member<double>(row) = value;
    } else if (type == Type::Flag) {
        member<bool>(row) = value != 0;
    } else if (type == Type::Whole) {
        const int whole = roundToInt(value);
        std::memcpy(&member<std::byte>(row), &whole, sizeof whole);
    } else {
        set(row, value);
    }
}

bool Column::equal(const void* row, const void* otherRow) const {
    if (type == Type::Text)
        return member<QString>(row) == member<QString>(otherRow);
    if (type == Type::Time)
        return member<QDateTime>(row) == member<QDateTime>(otherRow);
    return number(row) == number(otherRow);
}

void Column::copy(const void* row, const Column& target, void* targetRow) const {
    // A double holds each int exactly, and setNumber rounds a real for a whole target. Flags are
    // not numbers here and go by variant.
    if (isNumber() && target.isNumber())
        target.setNumber(targetRow, number(row));
    else
        target.set(targetRow, get(row));
}

} // namespace tiz
