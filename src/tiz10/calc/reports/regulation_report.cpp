/*
 * Prints the voltage-regulation analysis of a supply centre as two tables: the centre's voltages
 * with the resulting change in losses, then the lines, substations and feeders below it. The
 * analysis runs first and both tables are filled from its result; without a result the user gets a
 * notice and no report is made. Rows of three kinds share one type, so columns are wrapped in
 * filters that leave a cell empty where a figure has no meaning for that kind.
 */
#include "tiz10/calc/reports/regulation_report.h"

#include "platform/report/report_layout.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/reports/report_frame.h"
#include "tiz10/calc/transformer_taps.h"
#include "tiz10/calc/voltage_regulation.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {
namespace {

using Row = RegulationRow;
using Value = std::function<ReportCell(const Row&)>;

// The returned function keeps its own copy of `value`, so a temporary lambda may be passed in.
Value ofSubstation(const Value& value) {
    return [value](const Row& row) { return row.kind == Row::Kind::Substation ? value(row) : ReportCell(); };
}

Value belowFeeder(const Value& value) {
    return [value](const Row& row) { return row.kind == Row::Kind::Feeder ? ReportCell() : value(row); };
}

// A substation without a name is called by its node, so node 15 becomes "ТП 15". Lines are
// indented to show that they belong to the substation printed after them.
QString captionOf(const Row& row) {
    switch (row.kind) {
    case Row::Kind::Line:
        return "   " + row.name;
    case Row::Kind::Substation:
        return (row.name.isEmpty() ? "ТП " + QString::number(row.nyzlk) : row.name) +
               (row.kbal ? " (абон.)" : "");
    default:
        return "Всего: " + row.name;
    }
}

/// A substation follows its lines, as their total.
RowStyle styleOf(const Row& row) {
    if (row.kind == Row::Kind::Line)
        return RowStyle::Plain;
    return row.kind == Row::Kind::Substation ? RowStyle::Subtotal : RowStyle::Total;
}

/// The deviations are those at the substation's bus.
std::vector<ReportField<Row>> qualityColumns(int Row::*tap, VoltageQuality Row::*quality) {
    return {{"ответвление, %",
             ofSubstation([=](const Row& row) { return tapPercent(row.*tap, row.threePositions); }), 1},
            {"откл. при макс., %",
             ofSubstation([=](const Row& row) { return (row.*quality).deviation.atMaximum; }), 1},
            {"откл. при мин., %",
             ofSubstation([=](const Row& row) { return (row.*quality).deviation.atMinimum; }), 1},
            {"энергия вне нормы, %", [=](const Row& row) { return (row.*quality).outOfBand; }, 1}};
}

ReportTable substationTable(const VoltageRegulation& regulation) {
    // The voltage drops go through lambdas since a pointer to a member of `Row` cannot reach a
    // field nested inside `drop`.
    ReportTable table =
        ReportLayout<Row>{{"Узел", belowFeeder(&Row::nyzlk)},
                          {"ТП, линия 0,4 кВ, фидер", captionOf},
                          {"Марка", &Row::kodel},
                          {"Отпуск, тыс.кВтч", &Row::energy, 2}}
            .add("Потери напряжения в линии, %",
                 {{"при макс.", belowFeeder([](const Row& row) { return row.drop.atMaximum; }), 1},
                  {"при мин.", belowFeeder([](const Row& row) { return row.drop.atMinimum; }), 1}})
            .add("Фактический режим", qualityColumns(&Row::tap, &Row::actual))
            .add("Рекомендуемый режим", qualityColumns(&Row::recommendedTap, &Row::recommended))
            .table(regulation.rows, styleOf);
    table.caption = "Отклонения напряжения на шинах 0,4 кВ ТП при максимальной и минимальной нагрузке";
    return table;
}

ReportTable centreTable(const VoltageRegulation& regulation) {
    const QString actual = "Фактическое напряжение ЦП, кВ";
    const QString recommended = "Рекомендуемое напряжение ЦП, кВ";
    const QString change = "Изменение потерь при рекомендуемом напряжении, тыс.кВтч";
    ReportTable table{.columns = {{"при макс. нагрузке", 2, actual},
                                  {"при мин. нагрузке", 2, actual},
                                  {"при макс. нагрузке", 2, recommended},
                                  {"при мин. нагрузке", 2, recommended},
                                  {"нагрузочных", 3, change},
                                  {"холостого хода", 3, change},
                                  {"всего", 3, change}}};
    // The cells are placed by position, so they must follow the order of the columns above:
    // actual, recommended, then the changes, with the last one the sum of the two before it.
    table.add({regulation.actual.atMaximum, regulation.actual.atMinimum, regulation.recommended.atMaximum,
               regulation.recommended.atMinimum, regulation.ss_dw, regulation.sk_dw,
               regulation.ss_dw + regulation.sk_dw});
    return table;
}

} // namespace

void previewRegulation(Context& context, const KeyChain& centre) {
    const std::optional<VoltageRegulation> regulation = u_reg(context, centre);
    if (!regulation) {
        tellNothingToPrint(context.user);
        return;
    }
    // The period stored with the centre takes precedence. The one from the settings is used only
    // when the centre has none, so the heading may name another period than the current settings
    // do.
    const QString& calculated = context.tables.zentr[context.tables.zentr.find(centre)].ras_per;
    Report report = objectReport(context, "u_reg", "Регулирование напряжения", pathOf(context.tables, centre),
                                 calculated.isEmpty() ? settingsPeriod(context).pname_mec : calculated);
    report.tables = {centreTable(*regulation), substationTable(*regulation)};
    context.user.preview(report);
}

} // namespace tiz::tiz10
