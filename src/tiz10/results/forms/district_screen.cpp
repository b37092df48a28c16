/*
 * Builds the window for working with a whole district and passes its buttons on to the batch runs,
 * the archive, the reports and the workbooks. A single flag links them: a completed run allows
 * archiving, while a successful archiving or leaving for a window that may change the supplies
 * forbids it again. Thus a month can be archived only from a run completed in this window.
 */
#include "tiz10/results/forms/district_screen.h"

#include "platform/report/report.h"
#include "tiz10/calc/message_log.h"
#include "tiz10/calc/reports/statistics_report.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/results/archive/month_archive.h"
#include "tiz10/results/batch_runs.h"
#include "tiz10/results/feeder_analysis.h"
#include "tiz10/results/line_summaries.h"
#include "tiz10/results/sheets/workbooks.h"

namespace tiz::tiz10 {

DistrictScreen::DistrictScreen(Shell& shell, Context& context)
    : EntryForm(shell, context, context.current, "Режимы работы на уровне " + context.current.pcres(),
                Modal) {
    setContent(column({identity(), row({calculations(), reports()}), workbooks()}));
}

Control& DistrictScreen::identity() {
    // The number `nres` is only displayed, while `dnres` can be edited here.
    const RowRef<District> district = rowAt(context_.tables.res, Level::District);
    return group(
        "Диспетчерское наименование и номер РЭС",
        {fields({
            {"Номер и название РЭС", display(district(&District::nres), "999999"), pathBox(path().pcres())},
            {"Диспетчерский номер РЭС", field(district(&District::dnres), "999999")},
        })});
}

Control& DistrictScreen::calculations() {
    // The two calculations differ only in whether each centre is previewed during the run. The
    // feeder analysis does not touch the archiving flag, since it reads the feeders and rewrites
    // only the messages.
    return group(
        "РАСЧЕТЫ",
        {button("Ввод ежемесячных данных по\nЦП, фидерам и ТП", [this] { leaveFor(window::districtEntry); })
             .icon("rename"),
         button("Расчет потерь электроэнергии в сетях 6-20 и 0,4 кВ",
                [this] { calculate(CentreReport::None); })
             .icon("calculate")
             .primary(),
         button("Расчет потерь c пофидерной печатью", [this] { calculate(CentreReport::Preview); })
             .icon("calculate"),
         button("Запись результатов расчета в архив", [this] { archive(); })
             .icon("to_archive")
             .enabledWhen([this] { return mayArchive_; }),
         button("Анализ состояния фидеров", forObject(analyseFeeders)).icon("gauge"), stretch()});
}

Control& DistrictScreen::reports() {
    // The check box writes straight into the shared options, and `previewDistrictLosses` reads
    // them at each press. It has no effect on the preview that ends a calculation, which shows the
    // feeders in either case.
    return group(
        "ПРОСМОТР И ПЕЧАТЬ",
        {button("Результаты последнего расчета", forObject(previewDistrictLosses)).icon("report"),
         button("Потери в cетях 0,4 кВ", forObject(previewDistrictLines)).icon("report"),
         button("Обобщенные параметры сетей", forObject(previewStatistics)).icon("summary"),
         button("Просмотр архива потерь", [this] { leaveFor(window::monthArchive); }).icon("archive"),
         button("Печать ошибок расчета", [this] { user().preview(messageLogReport(context_.tables)); })
             .icon("log")
             .tip("Список ошибок расчета доступен после расчета потерь"),
         checkBox("Выводить информацию по фидерам", &context_.options.p_fid)
             .tip("При снятой галочке выводится информация только по ЦП")});
}

Control& DistrictScreen::workbooks() {
    return group("ВЫВОД В EXCEL",
                 {row({button("Структура потерь электроэнергии", [this] { respxls(context_, path()); })
                           .icon("workbook"),
                       button("Подробные параметры сетей", [this] { resxls(context_, path()); })
                           .icon("workbook")
                           .tip("Дополнительная информация выводится при выдаче в EXEL")})});
}

void DistrictScreen::calculate(CentreReport centreReports) {
    mayArchive_ = false; // a run that breaks off leaves old and new results mixed
    calculateDistrict(context_, path().key, centreReports);
    // Reached only when the run returns normally; after an exception the button stays disabled.
    mayArchive_ = true;
}

void DistrictScreen::archive() {
    // When the user keeps the month already archived, the flag stays set, so archiving can be
    // tried again without another run.
    if (archiveMonth(context_, path().key))
        mayArchive_ = false;
}

void DistrictScreen::leaveFor(const QString& window) {
    // The month archive is opened this way too, because forming the annual energies there replaces
    // the entered supplies.
    mayArchive_ = false;
    openFor(path(), window);
}

} // namespace tiz::tiz10
