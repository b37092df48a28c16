/*
 * Carries values of fields that the row type does not know from a record to the row's
 * `unknownCells` and into another record. The constructor picks the fields, and `read` and `write`
 * pass each value through a temporary `AnyValue`, whose columns let `Cell` do the conversion.
 */
#include "platform/tables/dbf/unknown_fields.h"

namespace tiz::dbf {
namespace {

/// A row with room for the value of any one field.
struct AnyValue {
    double number = 0;
    QString text;
    QDateTime time;

    void declare(Columns& list) const {
        constexpr int widestText = 254;
        COLUMNS(list, number, time);
        TEXT_COLUMNS(list, widestText, text);
    }
};

const Column& columnFor(const Field& field) {
    if (field.type == 'C')
        return columnOf<AnyValue>(&AnyValue::text);
    if (field.type == 'D' || field.type == 'T')
        return columnOf<AnyValue>(&AnyValue::time);
    // The remaining types are tried as numbers; `typesAgree` in the constructor then drops those
    // that cannot hold one.
    return columnOf<AnyValue>(&AnyValue::number);
}

} // namespace

UnknownFields::UnknownFields(const RowType& type, const Layout& layout) : type_(&type) {
    // With no cells, `read` and `write` do nothing and never call the absent `unknownCells`.
    if (!type.unknownCells)
        return;
    for (const QString& name : layout.fieldNames()) {
        const Field& field = *layout.find(name);
        const Cell cell{field, &columnFor(field), layout.codePage()};
        if (!type.columns.find(name) && cell.typesAgree())
            cells_.push_back(cell);
    }
}

void UnknownFields::read(const char* record, void* row) const {
    for (const Cell& cell : cells_) {
        AnyValue value;
        // Unlike in `Codec::read`, bytes that spell no value are passed over without a fault.
        if (cell.read(record, &value) && !equalRows(value, AnyValue{}))
            type_->unknownCells(row).insert(cell.field.name, cell.column->get(&value));
    }
}

const Field* UnknownFields::write(const void* row, char* record) const {
    for (const Cell& cell : cells_) {
        const QVariant carried = type_->unknownCells(const_cast<void*>(row)).value(cell.field.name);
        AnyValue value;
        cell.column->set(&value, carried);
        // A field that the row does not carry gives an invalid variant, and its bytes in the
        // record stay untouched.
        if (carried.isValid() && !cell.write(&value, record))
            return &cell.field;
    }
    return nullptr;
}

} // namespace tiz::dbf
