#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstddef>

namespace tiz {

/// One member of a row struct, seen without the struct's type. `row` points at a whole row.
struct Column {
    /// The member is an `int` (or an enumeration over it), a `double`, a `QString`, a `bool`, a `QDateTime`.
    enum class Type { Whole, Real, Text, Flag, Time };

    QString name; ///< in lower case
    Type type = Type::Whole;
    int width = 0; ///< characters of a text
    std::ptrdiff_t offset = 0;
    /// A file without it, or with it in a field of another kind, is refused: the column keys the rows or ties
    /// them to others, and reading it as blank would orphan them.
    bool required = false;

    bool isNumber() const { return type == Type::Whole || type == Type::Real; }

    QVariant get(const void* row) const;
    /// Converts the value to the column's type. A text loses trailing blanks and what does not fit.
    void set(void* row, const QVariant& value) const;

    /// The value of a number or flag, without the cost of a variant.
    double number(const void* row) const;
    void setNumber(void* row, double value) const;

    bool equal(const void* row, const void* otherRow) const;
    /// Copies the value into a column of another kind of row.
    void copy(const void* row, const Column& target, void* targetRow) const;

    template <class T>
    const T& member(const void* row) const {
        return *reinterpret_cast<const T*>(static_cast<const std::byte*>(row) + offset);
    }
    template <class T>
    T& member(void* row) const {
        return *reinterpret_cast<T*>(static_cast<std::byte*>(row) + offset);
    }
};

} // namespace tiz
