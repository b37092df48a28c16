/*
 * Lays out the reports of energy losses and supplies, and words their titles. The full report has
 * one table for the losses with their bounds and another for the supplies, while the short one
 * puts mean losses and supplies side by side. Both build their columns from `lossKinds` and the
 * supply functions and end in `lossReport`, which adds the common heading and footer. The losses
 * come from the caller; `lastLosses` gathers them from the stored tables.
 */
#include "tizoc/calc/methods/loss_report.h"

#include "platform/base/numbers.h"
#include "platform/report/report_layout.h"
#include "tizoc/calc/methods/loss_kinds.h"
#include "tizoc/calc/methods/regime_energies.h"
#include "tizoc/calc/methods/supply_figures.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {
namespace {

using Row = EnergyLosses;
using Layout = ReportLayout<Row>;

constexpr int lossDecimals = 3;
constexpr int supplyDecimals = 1;

ReportField<Row> lossColumn(const QString& heading, const LossKind& kind, Bound bound) {
    // `kind` is copied because the callers loop over a temporary vector that is gone when the
    // cells are filled. An inflow row gets an empty cell, so that it does not read as a loss of 0.
    const auto cell = [kind, bound](const Row& row) {
        return isInflowRow(row) ? ReportCell() : kind.at(bound, row);
    };
    return {heading, cell, lossDecimals};
}

Layout captionColumn() {
    return {{"Район", &Row::n_unom}};
}

Layout& addSupplyColumns(Layout& layout) {
    // The cell functions copy the pointer `energy`, since they are called after `add` has
    // returned.
    const auto add = [&](const QString& group, EnergyPair (*energy)(const Row&)) {
        layout.add(
            group,
            {{"актив., тыс.кВтч", [=](const Row& row) { return energy(row).active; }, supplyDecimals},
             {"реактив., тыс.кварч", [=](const Row& row) { return energy(row).reactive; }, supplyDecimals}});
    };
    add("Поступление в сеть", inflow);
    add("Отпуск в сеть для собственных потребителей", supplyToOwnConsumers);
    add("Отпуск внешним потребителям", supplyToOutsideConsumers);
    return layout;
}

ReportTable tableOf(const Layout& layout, const std::vector<Row>& rows, const QString& caption = {}) {
    ReportTable table =
        layout.table(rows, [](const Row& row) { return row.k_print ? RowStyle::Total : RowStyle::Plain; });
    table.caption = caption;
    return table;
}

Report lossReport(const Context& context, const QString& layout, const QString& period,
                  std::vector<ReportTable> tables) {
    // `period` may begin with a space, as the texts of `periodAndMethod` do, so it is trimmed
    // before it follows a caption that already ends in one.
    Report report{.layout = layout,
                  .title = "Потери электроэнергии в основных сетях",
                  .object = context.options.pcenergo,
                  .period = "Расчет выполнен " + period.trimmed(),
                  .orientation = PageOrientation::Landscape,
                  .tables = std::move(tables)};
    // The footer names the scheme only if there is a path to show.
    if (const QString scheme = context.scheme.shownPath(); !scheme.isEmpty())
        report.footer << "Расчетная схема " + scheme;
    return report;
}

/// The end of a title: " за март 2023 г. методом средних нагрузок".
QString periodAndMethod(int month, int year, LossMethod method) {
    return periodText(month, year) + " г. методом " + nazv_met(method);
}

} // namespace

Report fullLossReport(const Context& context, const PeriodLosses& losses) {
    Layout bounds = captionColumn();
    for (const LossKind& kind : lossKinds())
        bounds.add(kind.heading,
                   {lossColumn("мин.", kind, Bound::Lower), lossColumn("средние", kind, Bound::Mean),
                    lossColumn("макс.", kind, Bound::Upper)});
    Layout supply = captionColumn();
    addSupplyColumns(supply);

    // Inflow rows are removed from a copy, because the supply table below still needs them.
    std::vector<Row> lossRows = losses.rows;
    std::erase_if(lossRows, isInflowRow);
    return lossReport(context, "poteri", losses.period,
                      {tableOf(bounds, lossRows, "Потери электроэнергии, тыс.кВтч"),
                       tableOf(supply, losses.rows, "Поступление и отпуск электроэнергии")});
}

Report shortLossReport(const Context& context, const PeriodLosses& losses) {
    Layout layout = captionColumn();
    for (const LossKind& kind : lossKinds())
        layout.add("Потери электроэнергии, тыс.кВтч", {lossColumn(kind.heading, kind, Bound::Mean)});
    // Losses and supplies share one table here, so the inflow rows stay in and only their loss
    // cells are blank.
    addSupplyColumns(layout);
    return lossReport(context, "potsmall", losses.period, {tableOf(layout, losses.rows)});
}

PeriodLosses lastLosses(const Context& context) {
    const Tables& tables = context.tables;
    // When there are no stored totals, the name of the current period stands in for the title.
    return {tables.poten.rows(),
            tables.potsum.isEmpty() ? context.period.pname_mec : titleOfTotals(*tables.potsum.begin())};
}

QString titleOfTotals(const MethodTotal& total) {
    // `nom_ras` is cast without a check, so it must hold the number of a `LossMethod`.
    const QString title =
        periodAndMethod(monthOfTag(total.mec_god), yearOfTag(total.mec_god), LossMethod(total.nom_ras));
    // Only a total with missing hours gets the remark on coverage in brackets.
    return total.t_miss == 0 ? title : title + " (" + coverage(total) + ')';
}

QString coverage(const MethodTotal& total) {
    // `tmec` gives the days of the month: for March 31 * 24 = 744 hours, and with `t_miss` = 24
    // the text says 720 of 744.
    const int periodHours = tmec(monthOfTag(total.mec_god), yearOfTag(total.mec_god)) * hoursPerDay;
    return QString("итоги охватывают %1 из %2 ч расчетного периода")
        .arg(roundTo(periodHours - total.t_miss, 2))
        .arg(periodHours);
}

} // namespace tiz::tizoc
