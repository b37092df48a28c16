#pragma once

#include "platform/workbook/sheet.h"

#include <QString>

#include <initializer_list>

// What the result sheets have in common.

namespace tiz::tizoc {

struct Context;

/// In characters. A heading in the last column has no neighbour to stop it, so it gets no fitted width.
inline constexpr double lastColumnWidth = 13;

/// "Расчет выполнен" and the period.
QString periodLine(const QString& period);

/// The rows above the headings of a loss sheet: its title with the object's name, and the period.
void writeLossTitle(Sheet& sheet, const Context& context, const QString& title, const QString& period);

/// Writes into a row that the last power flow left no results; false when it did leave them.
bool writeFlowFailure(Sheet& sheet, const Context& context, int row);

/// Writes the data file's name and the date into a row.
void writeFooter(Sheet& sheet, const Context& context, int row);

/// Makes a row of a table stand out as a total.
void markTotal(SheetRange row);

/// A piece of a table's heading, with the cell in which it stands.
struct PlacedText {
    const char* address;
    const char* text;
};
void writeTexts(Sheet& sheet, std::initializer_list<PlacedText> texts);

/// Frames the rows, and draws a line after each of the columns.
void ruleColumns(SheetRange rows, std::initializer_list<ColumnRef> columns);

} // namespace tiz::tizoc
