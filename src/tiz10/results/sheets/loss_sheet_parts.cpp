/*
 * Supplies the opening, the percentage base and the cell marks that the loss summary forms share.
 */
#include "tiz10/results/sheets/loss_sheet_parts.h"

#include "tiz10/core/context.h"
#include "tiz10/results/sheets/sheet_parts.h"

namespace tiz::tiz10::losses {

bool beginSheet(Sheet& sheet, const QString& heading, const Context& context, const LossSummary& summary) {
    writeTitle(sheet, heading, context, summary.object);
    sheet.cells("A1:M2").fontSize(titleFontSize);
    if (summary.rows.empty())
        writeNotice(sheet, " Нет информации для печати");
    else
        sheet.cell("A3").set(" Расчетный период: " + summary.pname_mec);
    // On false the notice is already written, and the caller has no table to add.
    return !summary.rows.empty();
}

Figure percentBase(const Context& context) {
    // Tests the same option as percentHeading(); the two must change together, or the heading
    // names the wrong base.
    return context.options.pvel ? &LossReportRow::ener04 : &LossReportRow::enerp;
}

QString percentHeading(const Context& context) {
    return context.options.pvel ? "Потери эл.энергии, % отпуска в линии 0,4кВ"
                                : "  Потери электроэнергии, % отпуска в сеть";
}

QString nameOf(const LossEstimate& estimate) {
    return " " + estimate.row.name.trimmed();
}

void markSeriesFeeder(const LossEstimate& estimate, SheetRange cell) {
    if (estimate.row.sost)
        cell.colour(palette::cyan);
}

void markFailure(const LossEstimate& estimate, SheetRange cell) {
    // Runs on a filled cell, since it overwrites the value. Codes up to Ok leave the figure as it
    // is.
    if (estimate.row.kod_ur > ResultCode::Ok)
        cell.set("Ошибка расчета").colour(palette::magenta);
}

} // namespace tiz::tiz10::losses
