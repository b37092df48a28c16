/*
 * Lays out a finished corona calculation as a printable table: the line groups first, then an
 * empty row, the subtotals by voltage and the total. Group rows take their cells from one column
 * layout, while sum rows are assembled by hand and fill just its leading columns, so a change to
 * one has to be matched in the other. The losses and their sums are taken over as they are.
 */
#include "tizoc/calc/corona/corona_report.h"

#include "platform/base/text.h"
#include "platform/report/report_layout.h"
#include "tizoc/calc/corona/constructions.h"
#include "tizoc/calc/corona/corona_losses.h"
#include "tizoc/core/context.h"
#include "tizoc/core/reports.h"

#include <algorithm>

namespace tiz::tizoc {
namespace {

// Construction numbers start at 1, so 0 or a negative number is shown as the first one. A number
// past the end of the table appears as the bare number.
ReportCell constructionOf(const CoronaGroup& group) {
    const int kind = std::max(group.konstr, 1);
    return kind <= std::ssize(lineConstructions) ? ReportCell(lineConstructions[kind - 1].name)
                                                 : ReportCell(kind);
}

ReportLayout<CoronaGroup> groupLayout() {
    using G = CoronaGroup;
    return {{"Группа линий", [](const G& group) { return formatFixed(group.npp, 3) + '.' + group.nazv; }},
            {"Длина, км", &G::l_sum, 1},
            {"Кол-во линий", &G::n_lin},
            {"расчетные", &G::d_w, 3, "Потери на корону, тыс.кВтч"},
            {"погрешность", &G::d_w1, 3, "Потери на корону, тыс.кВтч"},
            {"Район", &G::n_r},
            {"Uраб, кВ", &G::urab, 1},
            {"Конструкция", constructionOf},
            {"Сечение фазы, мм²", &G::s_faz},
            {"Откл., дней", &G::otkl, 1},
            {"дождь", &G::w_d, 1, "Погода, % времени"},
            {"снег", &G::w_s, 1, "Погода, % времени"},
            {"изморозь", &G::w_i, 1, "Погода, % времени"},
            {"Примечание", &G::name}};
}

// The five cells must stay in the order of the first five columns of the group layout: caption,
// length, number of lines, losses, uncertainty.
std::vector<ReportCell> sumRow(const QString& caption, const CoronaSum& sum) {
    return {caption, sum.length, sum.lines, sum.losses, sum.uncertainty()};
}

} // namespace

Report coronaReport(const Context& context, const CoronaLosses& corona) {
    ReportTable table = groupLayout().table(corona.groups());
    table.add({});
    for (const auto& [voltage, sum] : corona.byVoltage()) {
        // A voltage whose groups have no losses gets no subtotal row.
        if (sum.losses > 0)
            table.add(sumRow(" Всего по " + formatFixed(voltage, 3) + " кВ", sum), RowStyle::Subtotal);
    }
    table.add(sumRow(" Всего", corona.total()), RowStyle::Total);
    Report report = landscapeReport(context, "korona", "Потери электроэнергии на корону", std::move(table));
    report.footer << QString("Район по погоде: %1").arg(context.options.praion);
    return report;
}

} // namespace tiz::tizoc
