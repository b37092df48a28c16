#pragma once

#include "platform/base/dates.h"
#include "platform/workbook/sheet.h"

#include <QStringList>

namespace tiz::tiz10 {

/// The cells of a row from one column to another, separated by bars, without the empty ones at its end.
inline QString rowText(const Sheet& sheet, int row, ColumnRef first = "A", ColumnRef last = "ZZ") {
    QStringList cells;
    for (int column = first.number; column <= last.number; ++column) {
        const CellValue& value = sheet.value(row, column);
        cells << (value.isNumber() ? QString::number(value.number(), 'g', 10) : value.text());
    }
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells.join('|');
}

/// All rows of the sheet from this one on.
inline QStringList rowTexts(const Sheet& sheet, int firstRow) {
    QStringList rows;
    for (int row = firstRow; row <= sheet.lastRow(); ++row)
        rows << rowText(sheet, row);
    return rows;
}

inline QString dateLine() {
    return "Дата расчета: " + todayText();
}

} // namespace tiz::tiz10
