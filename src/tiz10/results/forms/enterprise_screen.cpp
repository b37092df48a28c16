/*
 * Builds the window for a whole enterprise, in which each button starts a batch run, a preview,
 * the month archive or a workbook for the current object.
 */
#include "tiz10/results/forms/enterprise_screen.h"

#include "tiz10/calc/reports/statistics_report.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/results/batch_runs.h"
#include "tiz10/results/line_summaries.h"
#include "tiz10/results/sheets/workbooks.h"

namespace tiz::tiz10 {

EnterpriseScreen::EnterpriseScreen(Shell& shell, Context& context)
    : EntryForm(shell, context, context.current, "Режимы работы на уровне ПЭС", Modal) {
    // No archiving flag is needed here: the window stores no month itself, so the archive is
    // opened directly. The second report button shows the last district totals without calculating
    // anything.
    setContent(column({
        pathBox(path().pnamefd()),
        button("Расчет потерь в сетях 6-20 и 0,4 кВ", forObject(calculateEnterprise))
            .icon("calculate")
            .primary(),
        button("Cумма расчетов потерь по РЭС", forObject(previewEnterpriseLosses)).icon("report"),
        button("Обобщенные параметры сетей", forObject(previewStatistics)).icon("summary"),
        button("Просмотр архива потерь", [this] { openFor(path(), window::monthArchive); }).icon("archive"),
        button("Потери в cетях 0,4 кВ", forObject(previewEnterpriseLines)).icon("report"),
        button("Вывод результатов в Excel", [this] { pesxls(context_, path()); }).icon("workbook"),
    }));
}

} // namespace tiz::tiz10
