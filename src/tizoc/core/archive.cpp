/*
 * Moves the totals of `potsum` into the archive `arx_pot`, where a month and method have one set
 * of totals. Everything that can refuse comes first, so a refusal leaves the archive as it was.
 */
#include "tizoc/core/archive.h"

#include "tizoc/core/context.h"

namespace tiz::tizoc {

void archiveLastTotals(Context& context) {
    // Both share the number, so the totals of the method run before them are still there.
    if (context.calculation.pnom_ras > LossMethod::Telemetry) {
        context.user.tell(
            "Обычный расчет УР и расчет без учета транзитных перетоков в архив не записываются.\n"
            "Результаты метода, рассчитанного перед обычным расчетом УР, можно записать, "
            "открыв \"Результаты последнего расчета\"",
            "Предупреждение", Icon::Warning);
        return;
    }
    const std::vector<MethodTotal> totals = context.tables.potsum.rows();
    if (totals.empty()) {
        context.user.notice("Нет результатов расчета для записи в архив");
        return;
    }
    Table<MethodTotal>& archive = context.tables.arx_pot;
    // The first row speaks for the month and method of all totals, which is why an empty list has
    // to return before this.
    const RowIds earlier = archive.where([&](const MethodTotal& row) {
        return row.mec_god == totals.front().mec_god && row.nom_ras == totals.front().nom_ras;
    });
    if (!earlier.empty() &&
        !context.user.agrees({"Результаты расчета для данного месяца\nв архиве уже существуют. Заменить?"}))
        return;
    // The earlier rows go before the new ones come, and the commit follows both steps.
    archive.remove(earlier);
    archive.appendAll(totals);
    context.folder.commit();
    context.user.notice("Запись в архив выполнена");
}

} // namespace tiz::tizoc
