/*
 * Writes the sheet of energy losses, on which an object takes three rows: the least, the mean and
 * the greatest estimate. xpot makes three LossEstimates from a summary row, and the columns
 * compute their cells from these; byRow lets one column show a different figure in each of the
 * three. The headings end at row 9 and the objects start at row 10. styleHeadings addresses cells
 * by fixed letters, so it has to be kept in step with columns.
 */
#include "tiz10/results/sheets/loss_sheet_parts.h"
#include "tiz10/results/sheets/loss_sheets.h"
#include "tiz10/results/sheets/sheet_parts.h"

namespace tiz::tiz10 {
namespace {

using namespace losses;
using Row = LossReportRow;
using E = LossEstimate;

/// A column whose three rows show three different things.
Value byRow(Value first, Value second, Value third) {
    // The values are captured by copy, so the result can outlive the call. An empty one leaves its
    // cell blank: byRow({}, nameOf, {}) shows the name in the mean row alone and frees the cells
    // above and below it for remarks.
    return [=](const E& estimate) {
        const Value& value = estimate.side == E::Minimum ? first : estimate.side == E::Mean ? second : third;
        return value ? value(estimate) : CellValue();
    };
}

/// The coefficient A of the loss characteristic: load losses = A · supply² / days. In millionths.
Value lossCoefficient(std::function<double(const Row&)> losses, Figure supply, int days) {
    // Losses of 20 at a supply of 1000 over 30 days give 20 · 30 / 1000² · 10⁶ = 600. Without
    // supply the result is 0, which avoids the division.
    return [=](const E& e) {
        return e.row.*supply > 0 ? roundTo(losses(e.row) * days / square(e.row.*supply) * 1e6, 1) : 0;
    };
}

std::vector<Column> columns(const Context& context, int days) {
    const Figure base = percentBase(context);
    // The supply column reads downwards as ener_stor, enerp and their sum, in the order of the
    // last three lines of its heading.
    const auto wholeSupply = [](const E& e) { return e.row.enerp + e.row.ener_stor; };
    const auto allLoadLosses = [](const Row& row) { return row.dwp_sum + row.dwp04; };
    // The coefficient C: no-load losses of 60 thousand kWh over 30 days give 2 a day.
    const auto noLoadPerDay = [days](const E& e) { return ratio(e.row.dwp_sumxx, days); };
    return {
        {down(7, {"РЭС"}), byRow({}, nameOf, {})},
        {down(4, {"Отпуск электроэнергии, тыс.кВтч", "", "в фидеры 6-20 кВ", "абонентские/", "собственные /",
                  "всего /"}),
         byRow(rounded(stored(&Row::ener_stor), 2), rounded(stored(&Row::enerp), 2), rounded(wholeSupply, 2)),
         "0.000"},
        {down(6, {"в линии 0.4 кВ ", "всего", "транзит по", "сети 6-20кВ"}),
         byRow({}, rounded(stored(&Row::ener04), 2), rounded(stored(&Row::w_stor), 2)), "0.000"},

        {down(7, {"в линиях"}), &E::lines, "0.000"},
        {down(6, {"нагрузочные", "в трансфор-", "маторах"}), &E::transformers, "0.000"},
        {down(7, {"суммарные"}), &E::load, "0.000"},
        {down(4, {"Потери электроэнергии, тыс.кВтч", "  Минимум / среднее / максимум", "   холостого хода",
                  "в трансфор-", "маторах"}),
         &E::noLoad, "0.000"},
        {down(7, {"в изоляции", "КЛ"}), &E::insulation, "0.000"},
        {down(7, {"всего", "6-20 кВ"}), &E::network, "0.000"},
        {down(7, {"сеть 0,4кВ"}), &E::lowVoltage, "0.000"},
        {down(7, {"суммарные"}), rounded(&E::all, 2), "0.000"},

        {down(4, {percentHeading(context), "         Минимум / среднее / максимум", "", "Нагру-", "зочные"}),
         rounded(LossPercent{&E::load, base}, 2), "0.00"},
        {down(7, {"холос-", "того", "хода"}), rounded(LossPercent{&E::constant, base}, 2), "0.00"},
        {down(7, {"сум-", "марные"}), rounded(LossPercent{&E::network, base}, 2), "0.00"},
        {down(7, {"0,4кВ"}), rounded(cappedPercent(&E::lowVoltage, &Row::ener04), 2), "0.00"},
        {down(7, {"сум-", "марные"}), rounded(cappedPercent(&E::all, base), 2), "0.00"},

        {down(4, {" Коэффициенты ХТП", "", " 6-20 кВ/", "0,4 кВ/", "всего", "А*10**6"}),
         byRow(lossCoefficient(&Row::dwp_sum, &Row::enerp, days),
               lossCoefficient(&Row::dwp04, &Row::ener04, days),
               lossCoefficient(allLoadLosses, &Row::enerp, days)),
         "0.0"},
        {down(9, {"С"}), byRow({}, rounded(noLoadPerDay, 4), {}), "0.0000"},
    };
}

void styleHeadings(Sheet& sheet, const SheetTable<E>& table) {
    // Bold and blue repeat the style of the figures that a heading names: the mean row is bold,
    // and the transit figure in column C is blue.
    for (const char* address : {"A3", "A7", "B8", "C7"})
        sheet.cell(address).bold();
    sheet.cells("C8:C9").colour(palette::blue);
    table.rows(7, 9).centre();
    table.ruleHeadings(4, {"A7:R9"},
                       {"B4:C9", "B6:B9", "C6:C9", "D4:K9", "D6:F9", "G6:H9", "L4:P9", "Q4:R9"});
}

/// A total that was calculated for another period than the summary's says so.
void markOtherPeriod(const Row& row, const LossSummary& summary, SheetRange cell) {
    const QString period = row.ras_per.trimmed();
    if (!period.isEmpty() && period != summary.pname_mec)
        cell.set("  Расчетный период: " + period).fill(fills::lightGreen);
}

void addObject(SheetTable<E>& table, const Row& row, const LossSummary& summary) {
    const E estimate{row};
    const SheetRange least = table.add({row, E::Minimum});
    const SheetRange mean = table.add(estimate).bold();
    const SheetRange greatest = table.add({row, E::Maximum}).lineBelow();

    const SheetRange all = table.rows(least.firstRow(), greatest.firstRow());
    // The mean row is bold throughout, and a feeder gives that up for its name only. Centres have
    // a fill of their own, a total has none, and the remaining kinds are grey.
    if (estimate.isFeeder())
        mean.column("A").bold(false);
    else if (row.kod != ReportRowKind::Total)
        all.fill(row.kod == ReportRowKind::Centre ? Rgb{220, 250, 250} : fills::grey(230));

    // The name stands in the mean row, so this remark in the row above does not overwrite it.
    if (row.sost)
        markSeriesFeeder(estimate, least.column("A").set(" Последовательный"));
    markSeriesFeeder(estimate, mean.column("B"));
    greatest.column("C").colour(palette::blue);
    markFailure(estimate, greatest.column("A"));
    // Uses the same cell as markFailure, so the order of these two calls matters.
    markOtherPeriod(row, summary, greatest.column("A"));
}

void writeFooter(Sheet& sheet, int top, const LossSummary& summary) {
    sheet.cell(top, "A").set(seriesSupplyLabel);
    sheet.cell(top, "C").set(roundTo(summary.ss_enerp, 1));
    writeDate(sheet.cell(top + 1, "A"));
    sheet.cell(top + 3, "A").set("Исполнитель: ________________ /");
    sheet.cell(top + 3, "B").set("_______________/");
    sheet.cell(top + 4, "A").set("                     Фамилия.И.О.");
    sheet.cell(top + 4, "B").set("      подпись");
}

} // namespace

void xpot(Sheet& sheet, const Context& context, const LossSummary& summary) {
    // When beginSheet returns false, neither the table nor the footer is written.
    if (!beginSheet(sheet, energyTitle, context, summary))
        return;
    SheetTable<E> table(sheet, 10, columns(context, summary.kol_day));
    styleHeadings(sheet, table);
    for (const Row& row : summary.rows) {
        // An object without supply still appears if its unom is set; with both at zero it is left
        // out.
        if (row.enerp > 0 || row.unom > 0)
            addObject(table, row, summary);
    }
    // The rules and the footer come after the loop because both depend on how many rows it added.
    ruleColumns(table.body());
    writeFooter(sheet, table.nextRow(), summary);
}

} // namespace tiz::tiz10
