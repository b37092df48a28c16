#pragma once

#include "platform/tables/dbf/cell.h"
#include "platform/tables/dbf/unknown_fields.h"
#include "platform/tables/row_type.h"

namespace tiz::dbf {

/// Turns records of one layout into rows of one type and back, pairing fields and columns by name.
/// Its faults name the file.
class Codec {
public:
    Codec(const RowType& type, Layout layout, QString path);

    const Layout& layout() const { return layout_; }
    const QString& path() const { return path_; }
    /// As the user knows the table: its file's name without the extension.
    QString tableName() const;
    /// The columns for which the layout has no field.
    const std::vector<const Column*>& missingColumns() const { return missing_; }

    void read(const char* record, void* row) const;
    /// Reads only the cells that storing may have altered.
    void readBack(const char* record, void* row) const;

    /// A record of a row with the initial values.
    const QByteArray& blankRecord() const { return blankRecord_; }
    /// Writes the cells in which `row` differs from `oldRow`; the other bytes stay as they are.
    void writeChanges(const void* oldRow, const void* row, char* record) const;
    /// Writes what a row that has no record yet has brought along from another one.
    void writeUnknown(const void* row, char* record) const;

private:
    void read(const Cell& cell, const char* record, void* row) const;
    void write(const Cell& cell, const void* row, char* record) const;

    Layout layout_;
    QString path_;
    std::vector<Cell> cells_;
    std::vector<const Column*> missing_;
    UnknownFields unknown_;
    QByteArray blankRecord_;
};

} // namespace tiz::dbf
