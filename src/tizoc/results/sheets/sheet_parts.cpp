/*
 * Holds the title, footer, failure note and ruling that the result sheets share, each written
 * straight into the sheet or range passed in.
 */
#include "tizoc/results/sheets/sheet_parts.h"

#include "platform/base/dates.h"
#include "tizoc/core/context.h"
#include "tizoc/core/last_flow.h"

namespace tiz::tizoc {

QString periodLine(const QString& period) {
    return "Расчет выполнен " + period;
}

// The title is joined to the name as it stands, so it has to end in a space. Row 2 gets no text.
void writeLossTitle(Sheet& sheet, const Context& context, const QString& title, const QString& period) {
    sheet.rows(1, 2).fontSize(12);
    sheet.cell("A1").set(title + context.options.pcenergo).bold();
    sheet.cell("A3").set(periodLine(period)).bold();
}

// An empty note means that there are results, and the caller goes on to its table.
bool writeFlowFailure(Sheet& sheet, const Context& context, int row) {
    const QString note = flowFailureNote(context.tables);
    if (!note.isEmpty())
        sheet.cell(row, "A").set(note).bold().colour(palette::red);
    return !note.isEmpty();
}

void writeFooter(Sheet& sheet, const Context& context, int row) {
    sheet.cell(row, "A").set("Расчетная схема " + context.scheme.shownPath() +
                             "   Дата расчета: " + todayText());
}

void markTotal(SheetRange row) {
    row.bold().lineBelow().fill({230, 250, 250});
}

void writeTexts(Sheet& sheet, std::initializer_list<PlacedText> texts) {
    for (const PlacedText& placed : texts)
        sheet.cell(placed.address).set(placed.text);
}

// The frame already closes the last column, so callers leave that one out of `columns`.
void ruleColumns(SheetRange rows, std::initializer_list<ColumnRef> columns) {
    rows.frame();
    for (ColumnRef column : columns)
        rows.column(column).lineRight();
}

} // namespace tiz::tizoc
