/*
 * Builds two sheets from a LossSummary: the energy losses and the power losses of the 6-20 kV and
 * 0.4 kV networks. Both entry points first call beginSheet and stop if it returns false, then
 * create a table from their list of columns and let addRows fill and shade it. The columns do not
 * read the summary's rows directly but through a LossEstimate wrapped around each of them. What
 * follows the table depends on lastRow or nextRow, so it has to come after addRows.
 */
#include "tiz10/results/sheets/loss_sheet_parts.h"
#include "tiz10/results/sheets/loss_sheets.h"
#include "tiz10/results/sheets/sheet_parts.h"

namespace tiz::tiz10 {
namespace {

using namespace losses;
using Row = LossReportRow;
using E = LossEstimate;

constexpr double permittedVoltageLoss = 10; // %

void markVariant(const E& estimate, SheetRange cell) {
    if (estimate.row.v_fid)
        cell.colour(palette::green);
}

// Only feeders are tested, as voltageLoss leaves the other rows empty. A loss of exactly 10 % is
// not coloured.
void markVoltageLoss(const E& estimate, SheetRange cell) {
    if (estimate.isFeeder() && estimate.row.d_u > permittedVoltageLoss)
        cell.colour(palette::magenta);
}

// The colour does not depend on the row: it sets the whole column apart.
auto coloured(Rgb colour) {
    return [colour](const E&, SheetRange cell) { cell.colour(colour); };
}

/// By how much a feeder exceeds the economic norm, at which its indicator is 1, %.
Value excessOverNorm(Figure indicator) {
    // An indicator of 1.25 gives 25. At 1 or below the cell is empty, and so it is in the rows of
    // totals, whose indicator field is not a ratio.
    return [=](const E& e) {
        return e.isFeeder() && e.row.*indicator > 1 ? CellValue((e.row.*indicator - 1) * 100) : CellValue();
    };
}

/// The losses saved by bringing a feeder to the norm. A total holds their sum in place of the indicator.
Value saving(Figure indicator, Figure ofFeeder) {
    return [=](const E& e) {
        // For a feeder the indicator only decides whether there is a saving, and the amount comes
        // from the other member: 1.2 with an amount of 3.5 shows 3.5, while 0.9 shows nothing.
        if (e.isFeeder())
            return e.row.*indicator > 1 ? CellValue(e.row.*ofFeeder) : CellValue();
        // Here the field is itself an amount, so 40 is shown as 40, and the threshold is 0 instead
        // of 1.
        return e.row.*indicator > 0 ? CellValue(e.row.*indicator) : CellValue();
    };
}

CellValue voltageLoss(const E& estimate) {
    return estimate.isFeeder() ? CellValue(estimate.row.d_u) : CellValue();
}

// The single heading text sits in row 6, which is the cell A6 that both sheets make bold.
Column nameColumn(const LossSummary& summary) {
    return {{{6, summary.object.purov() == Level::District ? "       Фидер, ЦП" : "           РЭС"}}, nameOf};
}

std::vector<Column> energyColumns(const Context& context, const LossSummary& summary) {
    // The same context selects the base of the percentages and the heading above them, so the two
    // have to be changed together.
    const Figure base = percentBase(context);
    // The columns run from A to W, and xpots refers to them by letter in its heading boxes and in
    // its footer. A group's title is given with one column of the group, usually not the first,
    // while the box around the group is drawn by xpots. The 0.4 kV percentage is taken of ener04
    // and its neighbours of `base`, so the parts need not add up to the total percentage.
    return {
        nameColumn(summary),
        {down(4, {"Отпуск электроэнергии, тыс.кВтч", "", "", "в фидеры", "6-20 кВ"}), stored(&Row::enerp),
         "0.000", markSeriesFeeder},
        {down(6, {" транзит", "по сети", "6-20кВ"}), stored(&Row::w_stor), "0.000", coloured(palette::blue)},
        {down(7, {"в линии", "0.4 кВ"}), stored(&Row::ener04), "0.000"},

        {down(6, {"    нагрузочные", "в линиях"}), &E::lines, "0.000", markFailure},
        {down(7, {"в тр-рах"}), &E::transformers, "0.000"},
        {down(4, {"Потери электроэнергии, тыс.кВтч", "", "  холостого хода", "в тр-рах"}), &E::noLoad,
         "0.000"},
        {down(7, {"в изоля-", "ции КЛ"}), &E::insulation, "0.000"},
        {down(7, {"всего", "6-20 кВ"}), &E::network, "0.000"},
        {down(7, {"0,4 кВ"}), &E::lowVoltage, "0.000"},
        {down(7, {"суммар-", "ные"}), &E::all, "0.000"},

        {down(4, {percentHeading(context), "", "", "Нагру-", "зочные"}),
         rounded(LossPercent{&E::load, base}, 2), "0.00"},
        {down(6, {" холос-", "того", "хода"}), rounded(LossPercent{&E::constant, base}, 2), "0.00"},
        {down(7, {"6-20кВ"}), rounded(LossPercent{&E::network, base}, 2), "0.00"},
        {down(7, {"0,4кВ"}), rounded(cappedPercent(&E::lowVoltage, &Row::ener04), 2), "0.00"},
        {down(6, {"   сум-", "мар-", "ные"}), rounded(cappedPercent(&E::all, base), 2), "0.00"},

        {down(4, {"    Характеристики", "      сети 6-20 кВ", "мощность", "транс-ров,", "кВА"}),
         stored(&Row::sum_tr), "0", markVariant},
        {down(7, {"длина", "линий, км"}), rounded(stored(&Row::sum_lin), 2), "0.00", markVariant},

        {down(4, {"       Превышение", "экономической нормы", "    по потерям, %", "нагру-", "зочным"}),
         excessOverNorm(&Row::tok_real), "0.00", coloured(palette::magenta)},
        {down(7, {"холостого", "хода"}), excessOverNorm(&Row::xx_real), "0.00", coloured(palette::blue)},
        {down(4, {"Минимальный эффект", "от приведения потерь", "  к норме, тыс.кВтч", "нагру-", "зочным"}),
         saving(&Row::tok_real, &Row::garp), "0.00"},
        {down(7, {"холостого", "хода"}), saving(&Row::xx_real, &Row::garxx), "0.00"},
        {down(4, {" Потери", " напря-", "жения,%"}), voltageLoss, "0.00", markVoltageLoss},
    };
}

std::vector<Column> powerColumns(const LossSummary& summary) {
    // These columns run from A to N and their headings reach down to row 9, one row further than
    // on the energy sheet. The losses in kW are rounded to two decimals but formatted as whole
    // numbers, so a cell that shows 12 may hold 12.34.
    return {
        nameColumn(summary),
        {down(4, {"  Потребляемая", " мощность, кВт", "", "фидеры", "6-20 кВ"}), stored(&Row::p_sum), "0",
         markSeriesFeeder},
        {down(7, {"линии", "0.4 кВ"}), stored(&Row::p04), "0"},

        {down(6, {" нагрузочные в:", "линиях"}), rounded(stored(&Row::dp_suml), 2), "0", markFailure},
        {down(4, {"     Потери мощностии, кВт", "", "", "транc-", "форма-", "торах"}),
         rounded(stored(&Row::dp_sumt), 2), "0"},
        {down(7, {"холос-", "того", "хода"}), rounded(stored(&Row::dp_sumx), 2), "0"},
        {down(8, {"всего"}), rounded(&E::networkPower, 2), "0"},
        {down(8, {"0,4 кВ"}), rounded(&E::lowVoltagePower, 2), "0"},
        {down(7, {"суммар-", "ные"}), rounded(&E::allPower, 2), "0"},

        {down(4, {" Потери мощности, % от", " потребленной мощности", "", "", "6-20кВ"}),
         rounded(LossPercent{&E::networkPower, &Row::p_sum}, 2), "0.00"},
        {down(8, {"0,4кВ"}), rounded(cappedPercent(&E::lowVoltagePower, &Row::p04), 2), "0.00"},
        {down(7, {"суммар-", "ные"}), rounded(cappedPercent(&E::allPower, &Row::p_sum), 2), "0.00"},

        {down(4, {"  Характеристики", "    сети 6-20 кВ", "мощность", "трансфор-", "маторов,", "кВА"}),
         stored(&Row::sum_tr), "0", markVariant},
        {down(7, {"длина", "линий,", "км"}), rounded(stored(&Row::sum_lin), 2), "0.00", markVariant},
    };
}

void addRows(SheetTable<E>& table, const LossSummary& summary, Rgb centreFill) {
    for (const Row& row : summary.rows) {
        const SheetRange cells = table.add({row});
        // A row of any other kind is left plain. The greys grow lighter from class 6 to class 20,
        // and only a centre is followed by a blank row.
        switch (row.kod) {
        case ReportRowKind::Centre:
            cells.fill(centreFill).lineAbove().lineBelow();
            table.addBlank();
            break;
        case ReportRowKind::Class6:
            cells.fill(fills::grey(220));
            break;
        case ReportRowKind::Class10:
            cells.fill(fills::grey(230));
            break;
        case ReportRowKind::Class20:
            cells.fill(fills::grey(240));
            break;
        case ReportRowKind::Total:
            cells.bold();
            break;
        }
    }
    // The last row becomes bold whatever its kind.
    table.rows(table.lastRow(), table.lastRow()).bold();
    ruleColumns(table.body());
}

} // namespace

void xpots(Sheet& sheet, const Context& context, const LossSummary& summary) {
    if (!beginSheet(sheet, energyTitle, context, summary))
        return;
    // The first row of data is 9, as the headings take rows 4 to 8.
    SheetTable<E> table(sheet, 9, energyColumns(context, summary));
    sheet.cell("A6").bold();
    table.rows(7, 8).centre();
    table.ruleHeadings(4, {"A7:W8"},
                       {"B4:D8", "E4:K8", "E6:F8", "G6:H8", "L4:P8", "Q4:R8", "S4:T8", "U4:V8"});
    addRows(table, summary, {220, 250, 250});

    // The two supplies take this row and the next, and the date goes three rows below the first,
    // which leaves one row empty.
    const int footer = table.nextRow();
    sheet.cell(footer, "A").set(seriesSupplyLabel);
    sheet.cell(footer, "D").set(roundTo(summary.ss_enerp, 1));
    sheet.cell(footer + 1, "A").set("Транзит по сети 6-20 кВ, тыс.кВтч");
    sheet.cell(footer + 1, "D").set(roundTo(summary.ss_wstor, 1));
    writeDate(sheet.cell(footer + 3, "A"));
}

void xpotp(Sheet& sheet, const Context& context, const LossSummary& summary) {
    if (!beginSheet(sheet, "Потери мощности в сетях 6-20 кВ ", context, summary))
        return;
    // The data starts at row 10 here because the headings need row 9 as well.
    SheetTable<E> table(sheet, 10, powerColumns(summary));
    sheet.cell("A6").bold();
    table.rows(7, 9).centre();
    table.ruleHeadings(4, {"A7:N9"}, {"B4:C9", "D4:I9", "D6:E9", "J4:L9", "M4:N9"});
    // No supplies follow this table, so the date stands two rows below its last row.
    addRows(table, summary, {200, 250, 250});
    writeDate(sheet.cell(table.lastRow() + 2, "A"));
}

} // namespace tiz::tiz10
