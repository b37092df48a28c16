/*
 * Builds the workbooks of losses and opens them. The two sheets of energy losses and the one of
 * power losses are common to both and come from one helper; the workbook of the last calculation
 * then gets two more. A workbook is saved once, after its last sheet.
 */
#include "tizoc/results/sheets/loss_workbook.h"

#include "platform/workbook/openers.h"
#include "tizoc/calc/methods/loss_report.h"
#include "tizoc/core/context.h"
#include "tizoc/results/network_summary.h"
#include "tizoc/results/sheets/branch_sheet.h"
#include "tizoc/results/sheets/energy_sheets.h"
#include "tizoc/results/sheets/power_sheet.h"
#include "tizoc/results/sheets/summary_sheet.h"

namespace tiz::tizoc {
namespace {

OutputWorkbook withLossSheets(Context& context, const QString& stem, const PeriodLosses& losses) {
    OutputWorkbook book = xzag(context.user, context.folder.path(), stem);
    x_pf(book.addSheet("Потери (полная форма)"), context, losses);
    book.showProgress(20);
    x_sf(book.addSheet("Потери (сокращенная форма)"), context, losses);
    book.showProgress(40);
    // Takes no `losses`: the power losses come from `context`, in the archive workbook too.
    x_mf(book.addSheet("Потери мощности"), context);
    book.showProgress(60);
    return book;
}

} // namespace

void potxls(Context& context) {
    OutputWorkbook book = withLossSheets(context, "ТИЗ-ОС", lastLosses(context));
    x_oi(book.addSheet("Обобщенные характеристики сетей"), context, sum_sys(context.tables));
    book.showProgress(80);
    x_plin(book.addSheet("Потери в ветвях"), context);
    book.showProgress(100);
    book.saveAndOpen();
}

void writeArchiveWorkbook(Context& context, const PeriodLosses& losses) {
    const OutputWorkbook book = withLossSheets(context, "ТИЗ-ОС (Архив)", losses);
    // Three sheets leave the progress at 60, so it goes straight to the end here.
    book.showProgress(100);
    book.saveAndOpen();
}

} // namespace tiz::tizoc
