#pragma once

#include "platform/tables/dbf/layout.h"

namespace tiz::dbf {

/// Moves values between a field of a file's records and a column of rows in memory.
struct Cell {
    Field field;
    const Column* column;
    CodePage codePage;

    /// Whether the field's type can hold the column's values at all.
    bool typesAgree() const;
    /// Whether it is the column's own kind of field: digits or a binary number for a number, a text for a
    /// text. A required column must have one, since a number read from a flag or a text may quietly become 0.
    bool typesMatch() const;
    /// Whether writing and reading back may give another value: a shorter text, fewer decimals.
    bool mayAlter() const;

    /// False when the bytes spell no value.
    [[nodiscard]] bool read(const char* record, void* row) const;
    /// False when a number is not finite or does not fit. A long text is cut.
    [[nodiscard]] bool write(const void* row, char* record) const;
};

} // namespace tiz::dbf
