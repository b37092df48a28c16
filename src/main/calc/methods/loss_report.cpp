/*
 * Builds the loss reports from the rows of `poten`. A layout is assembled from columns, each with
 * a function that computes its cell, and tableOf then applies it to the rows; lossReport adds the
 * common heading. The full and the short report differ in whether the losses show bounds. The
 * titles tell whether `poten` still holds the totals of the last method run, kept in `potsum`,
 * because only then do the month and method stamped there apply.
 */
#include "main/calc/methods/loss_report.h"

#include "main/calc/methods/regime_energies.h"
#include "main/calc/methods/supply_figures.h"
#include "main/core/context.h"
#include "platform/base/numbers.h"
#include "platform/report/report_layout.h"

#include <algorithm>

namespace tiz::mainnet {
namespace {

using Row = EnergyLosses;
using Layout = ReportLayout<Row>;

constexpr int lossDecimals = 3;
constexpr int supplyDecimals = 1;

/// One kind of losses with its absolute uncertainty.
struct LossKind {
    QString heading;
    double Row::*mean;
    // A function rather than a member pointer, since the uncertainty may be a stored field or, as
    // for insulation, a share of the mean.
    std::function<double(const Row&)> uncertainty;
};

std::vector<LossKind> lossKinds() {
    return {
        {"нагрузочные в линиях", &Row::pot_ple, &Row::pot_ple1},
        {"нагрузочные в трансформаторах", &Row::pot_pte, &Row::pot_pte1},
        {"холостого хода", &Row::pot_pxx, &Row::pot_pxx1},
        {"на корону", &Row::pot_kor, &Row::pot_kor1},
        {"в изоляции КЛ", &Row::pot_piz, [](const Row& row) { return insulationUncertainty * row.pot_piz; }},
        {"суммарные", &Row::pot_sum, &Row::pot_sum1}};
}

// The values serve as factors of the uncertainty: a mean of 100 with an uncertainty of 5 gives 95,
// 100 and 105.
enum class Bound { Lower = -1, Mean = 0, Upper = 1 };

// The cell function copies `kind`, because it runs when the table is built, after the list from
// lossKinds is gone. Inflow rows get an empty cell, as they carry supply and no losses to show.
ReportField<Row> lossColumn(const QString& heading, const LossKind& kind, Bound bound) {
    const auto cell = [kind, bound](const Row& row) {
        return isInflowRow(row) ? ReportCell()
                                : row.*kind.mean + static_cast<int>(bound) * kind.uncertainty(row);
    };
    return {heading, cell, lossDecimals};
}

Layout captionColumn() {
    return {{"Район", &Row::n_unom}};
}

Layout& addSupplyColumns(Layout& layout) {
    const auto add = [&](const QString& group, EnergyPair (*energy)(const Row&)) {
        // The cell functions outlive this call, so they must capture `energy` by value.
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

QString periodLine(const QString& period) {
    return "Расчет выполнен " + period.trimmed();
}

/// The archive viewer puts its own totals into `poten`.
bool holdsLastTotals(const Tables& tables) {
    // Exact comparison of the sums is intended to hold only for rows that carry the same stored
    // figures; a recalculated value that differs in the last digit counts as other totals.
    const auto same = [](const Row& a, const Row& b) { return a.nomer == b.nomer && a.pot_sum == b.pot_sum; };
    // Without the first test two empty tables would count as equal, and titleOfLastLosses would
    // then read the first row of an empty `potsum`.
    return !tables.potsum.isEmpty() && std::ranges::equal(tables.poten, tables.potsum, same);
}

Report lossReport(const Context& context, const QString& layout, std::vector<ReportTable> tables) {
    Report report{.layout = layout,
                  .title = "Потери электроэнергии в основных сетях",
                  .object = context.options.pcenergo,
                  .period = periodLine(context.period.pname_mec),
                  .orientation = PageOrientation::Landscape,
                  .tables = std::move(tables)};
    // A blank scheme name adds no footer line.
    if (const QString scheme = context.scheme.utable.trimmed(); !scheme.isEmpty())
        report.footer << "Расчетная схема " + scheme;
    return report;
}

} // namespace

Report fullLossReport(const Context& context) {
    Layout losses = captionColumn();
    for (const LossKind& kind : lossKinds())
        losses.add(kind.heading,
                   {lossColumn("мин.", kind, Bound::Lower), lossColumn("средние", kind, Bound::Mean),
                    lossColumn("макс.", kind, Bound::Upper)});
    Layout supply = captionColumn();
    addSupplyColumns(supply);

    // Inflow rows would be blank across the whole loss table, so they are removed from a copy; the
    // supply table still shows them.
    const std::vector<Row> rows = context.tables.poten.rows();
    std::vector<Row> lossRows = rows;
    std::erase_if(lossRows, isInflowRow);
    return lossReport(context, "poteri",
                      {tableOf(losses, lossRows, "Потери электроэнергии, тыс.кВтч"),
                       tableOf(supply, rows, "Поступление и отпуск электроэнергии")});
}

Report shortLossReport(const Context& context) {
    Layout layout = captionColumn();
    for (const LossKind& kind : lossKinds())
        layout.add("Потери электроэнергии, тыс.кВтч", {lossColumn(kind.heading, kind, Bound::Mean)});
    addSupplyColumns(layout);
    return lossReport(context, "potsmall", {tableOf(layout, context.tables.poten.rows())});
}

// Only the period line is replaced, since the settings may have moved on to another month since
// the calculation.
Report lastLossReport(const Context& context) {
    Report report = fullLossReport(context);
    report.period = periodLine(titleOfLastLosses(context));
    return report;
}

// The first row of `potsum` speaks for all: its stamp supplies the month and the method.
QString titleOfLastLosses(const Context& context) {
    return holdsLastTotals(context.tables) ? titleOfTotals(*context.tables.potsum.begin())
                                           : context.period.pname_mec;
}

// Complete totals, with `t_miss` of 0, get no remark on coverage.
QString titleOfTotals(const MethodTotal& total) {
    const QString title =
        periodAndMethod(monthOfTag(total.mec_god), yearOfTag(total.mec_god), LossMethod(total.nom_ras));
    return total.t_miss == 0 ? title : title + " (" + coverage(total) + ')';
}

// `t_miss` is in hours. A March with 24 missing hours gives 31 * 24 = 744 and so "720 из 744".
QString coverage(const MethodTotal& total) {
    const int periodHours = tmec(monthOfTag(total.mec_god), yearOfTag(total.mec_god)) * hoursPerDay;
    return QString("итоги охватывают %1 из %2 ч расчетного периода")
        .arg(roundTo(periodHours - total.t_miss, 2))
        .arg(periodHours);
}

QString periodAndMethod(int month, int year, LossMethod method) {
    return periodText(month, year) + " г. методом " + nazv_met(method);
}

} // namespace tiz::mainnet
