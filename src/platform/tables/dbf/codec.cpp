/*
 * Pairs the fields of one file layout with the columns of one row type by name, then moves values
 * through the resulting cells in both directions. The constructor does the matching and prepares
 * the blank record; reads and writes loop over the cells and turn a failure into a fault naming
 * the file, table and field. Cells point at the columns of `type`, so the row type must outlive
 * the codec.
 */
#include "platform/tables/dbf/codec.h"

#include "platform/base/fault.h"

#include <QFileInfo>

namespace tiz::dbf {

// `unknown_` and `blankRecord_` are built from the member `layout_`, because the parameter has
// been moved from by then. This relies on `layout_` being declared before them.
Codec::Codec(const RowType& type, Layout layout, QString path)
    : layout_(std::move(layout)), path_(std::move(path)), unknown_(type, layout_),
      blankRecord_(layout_.blankRecord()) {
    for (const Column& column : type.columns) {
        if (const Field* field = layout_.find(column.name))
            cells_.push_back({*field, &column, layout_.codePage()});
        else if (column.required)
            throw Fault::wrongStructure(path_, "нет поля " + column.name.toUpper());
        else
            missing_.push_back(&column);
    }
    for (const Cell& cell : cells_) {
        // Tested before `typesAgree`, so a mismatched required column is reported as wrong
        // structure, a kind of fault that `Folder::readTables` passes on, unlike a damaged file.
        if (cell.column->required && !cell.typesMatch())
            throw Fault::wrongStructure(path_, "поле " + cell.field.name + " неподходящего типа");
        if (!cell.typesAgree())
            throw Fault::damagedFile(path_, "неподходящий тип поля " + cell.field.name);
        write(cell, type.blank, blankRecord_.data());
    }
}

void Codec::read(const char* record, void* row) const {
    for (const Cell& cell : cells_)
        read(cell, record, row);
    unknown_.read(record, row);
}

void Codec::readBack(const char* record, void* row) const {
    for (const Cell& cell : cells_)
        if (cell.mayAlter())
            read(cell, record, row);
}

void Codec::writeChanges(const void* oldRow, const void* row, char* record) const {
    for (const Cell& cell : cells_)
        if (!cell.column->equal(oldRow, row))
            write(cell, row, record);
}

void Codec::writeUnknown(const void* row, char* record) const {
    if (const Field* tooNarrow = unknown_.write(row, record))
        throw Fault(Fault::Kind::Overflow, QString("Значение не помещается в поле %1 таблицы %2")
                                               .arg(tooNarrow->name, QFileInfo(path_).fileName()))
            .inTable(tableName())
            .inColumn(tooNarrow->name);
}

void Codec::read(const Cell& cell, const char* record, void* row) const {
    if (!cell.read(record, row))
        throw Fault::damagedFile(path_, "в поле " + cell.field.name + " записано не число")
            .inTable(tableName())
            .inColumn(cell.field.name);
}

void Codec::write(const Cell& cell, const void* row, char* record) const {
    // A long text is cut, not refused, so a failure here concerns a number and the message can
    // quote it.
    if (!cell.write(row, record))
        throw Fault(Fault::Kind::Overflow, QString("Значение %1 не помещается в поле %2 таблицы %3")
                                               .arg(cell.column->number(row))
                                               .arg(cell.field.name, QFileInfo(path_).fileName()))
            .inTable(tableName())
            .inColumn(cell.field.name);
}

QString Codec::tableName() const {
    return QFileInfo(path_).completeBaseName();
}

} // namespace tiz::dbf
