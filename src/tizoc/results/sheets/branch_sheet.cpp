/*
 * Fills a sheet with one row for each branch of `vtv`: its energies, flows, losses, voltage drop,
 * loading and current, followed by a row of totals and a legend. x_plin() writes from top to
 * bottom, and the SheetTable keeps track of the rows. The column list decides what is shown and
 * where, while the totals and the ruled lines address the same columns by letter. Row colours come
 * from the same voltage drop and loading functions as the figures.
 */
#include "tizoc/results/sheets/branch_sheet.h"

#include "platform/base/dates.h"
#include "platform/base/units.h"
#include "platform/workbook/sheet_table.h"
#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"
#include "tizoc/results/branch_duty.h"
#include "tizoc/results/limits.h"
#include "tizoc/results/sheets/sheet_parts.h"

#include <algorithm>

namespace tiz::tizoc {
namespace {

constexpr int headingRow = 3;
// Rows 3 to 6 belong to the headings, which branchColumns() addresses by these absolute numbers.
constexpr int firstRow = 7;

constexpr Rgb transformerFill{250, 240, 230};
constexpr Rgb switchedOffFill{220, 220, 220};

/// Above these a figure turns its row yellow, and red.
struct Alarms {
    double warning;
    double overload;
};
// Loading is a fraction here, so 0.7 stands for the 70 that the sheet shows in per cent. The
// voltage drop is in per cent already.
constexpr Alarms loadingAlarms{0.7, 1};
constexpr Alarms voltageDropAlarms{5, 10}; ///< %

bool isSwitchedOff(const Branch& branch) {
    // `otkl` is 0 for a branch that is off, the reverse of what a flag of that name suggests.
    return branch.otkl == 0;
}

CellValue nameOf(const Branch& branch) {
    return " " + branch.name_vet.trimmed() + (isSwitchedOff(branch) ? "-откл" : "");
}

auto inThousands(double Branch::*figure) {
    return [figure](const Branch& branch) { return branch.*figure / kilo; };
}

auto megaAsKilo(double Branch::*figure) {
    // The flows are held in MW and Mvar: 12.5 becomes 12500 under a heading in kW. The power
    // losses bypass this function, being shown as they are stored.
    return [figure](const Branch& branch) { return branch.*figure * kilo; };
}

std::vector<SheetColumn<Branch>> branchColumns() {
    using B = Branch;
    // The order fixes the letters used further down: J and K are the active energy losses, V the
    // voltage drop and W the loading. A column inserted before them shifts the letters in
    // writeTotals() and drawLines(), which must then be changed too.
    return {
        {{{4, " Начало"}}, &B::nvn},
        {{{4, "  Конец"}}, &B::nvk},
        {{{4, "        Название ветви"}}, nameOf},
        {{{4, "Район"}}, &B::n_r},
        {{{4, "  Марка провода"}, {5, " (трансформатора)"}},
         [](const B& branch) { return " " + branch.marka; }},

        {{{4, "   активная, тыс.кВтч"}, {5, " от начала"}, {6, "    ветви"}}, &B::potokwp},
        {{{3, "     Энергия по ветви"}, {5, "  к началу"}, {6, "    ветви"}}, &B::potokwpm},
        {{{4, "  реактивная, тыс.кварч"}, {5, " от начала"}, {6, "   ветви"}}, &B::potokwq},
        {{{5, "  к началу"}, {6, "    ветви"}}, &B::potokwqm},

        {{{4, "    активные, тыс.кВтч"}, {5, "нагрузочные"}}, inThousands(&B::pot_w), "0.000"},
        {{{3, " Потери энергии"}, {5, "  холостого"}, {6, "     хода"}}, inThousands(&B::pot_wx), "0.000"},
        {{{4, " реактивные, тыс.кварч"}, {5, "нагрузочные"}}, inThousands(&B::pot_wq), "0"},
        {{{5, "  холостого"}, {6, "     хода"}}, inThousands(&B::pot_wqx), "0"},

        {{{4, "     активная, кВт"}, {5, " от начала"}, {6, "   ветви"}}, megaAsKilo(&B::potok_p), "0"},
        {{{3, "    Мощность по ветви"}, {5, " к началу"}, {6, "   ветви"}}, megaAsKilo(&B::potok_pm), "0"},
        {{{4, "   реактивная, квар"}, {5, " от начала"}, {6, "   ветви"}}, megaAsKilo(&B::potok_q), "0"},
        {{{5, " к началу"}, {6, "   ветви"}}, megaAsKilo(&B::potok_qm), "0"},

        {{{4, "    активные, кВт"}, {5, "нагрузочные"}}, &B::pot_p, "0.00"},
        {{{3, "   Потери мощности"}, {5, "  холостого"}, {6, "     хода"}}, &B::pot_px, "0.00"},
        {{{4, "   реактивные, квар"}, {5, "нагрузочные"}}, &B::pot_q, "0.0"},
        {{{5, "  холостого"}, {6, "     хода"}}, &B::pot_qx, "0.0"},

        {{{3, " Потеря"}, {4, " напря-"}, {5, "жения,%"}}, rounded(voltageDropOf, 2), "0.0"},
        {{{4, "Загрузка"}, {5, " ветви,%"}}, [](const B& branch) { return 100 * loadingOf(branch); }, "0"},
        {{{4, " Ток, А"}}, &B::tok, "0"},
    };
}

void markAlarm(SheetRange row, double figure, Alarms alarms) {
    // A figure equal to a limit does not pass it. For loading, 0.7 leaves the row as it is, 0.85
    // and exactly 1 turn it yellow, and 1.1 turns it red.
    if (exceeds(figure, alarms.warning))
        row.fill(exceeds(figure, alarms.overload) ? palette::red : palette::yellow);
}

/// Each fill replaces the one before it.
void markBranch(SheetRange row, const Branch& branch) {
    if (branch.isTransformer())
        row.fill(transformerFill);
    markAlarm(row, loadingOf(branch), loadingAlarms);
    // Stands between the two alarms on purpose of order: grey covers the fills for a transformer
    // and for loading, and only a voltage drop above its limit can replace the grey.
    if (isSwitchedOff(branch))
        row.fill(switchedOffFill);
    markAlarm(row, voltageDropOf(branch), voltageDropAlarms);
    // Italics do not touch the fill, so a branch of another district still shows its alarm colour.
    if (branch.n_r == otherDistrict)
        row.italic();
}

/// The sums of the active energy losses, and the largest voltage drop and loading.
void writeTotals(SheetRange row, const Table<Branch>& vtv) {
    double loadLosses = 0;
    double noLoadLosses = 0;
    // Both maxima start from 0, which is also what an empty table shows.
    double voltageDrop = 0;
    double loading = 0;
    for (const Branch& branch : vtv) {
        loadLosses += branch.pot_w;
        noLoadLosses += branch.pot_wx;
        voltageDrop = std::max(voltageDrop, voltageDropOf(branch));
        loading = std::max(loading, loadingOf(branch));
    }
    // Divided by the same factor as the column above, so that the total is in its unit. The
    // letters must match the order in branchColumns().
    row.column("J").set(loadLosses / kilo);
    row.column("K").set(noLoadLosses / kilo);
    row.column("V").set(voltageDrop);
    // Turned into per cent like the column, so a largest loading of 0.856 appears as 86.
    row.column("W").set(roundTo(100 * loading, 0));
    row.bold().lineAbove();
}

void drawLines(const SheetTable<Branch>& table) {
    table.ruleHeadings(headingRow, {"F5:U6"},
                       {"F4:G4", "H4:I4", "J4:K4", "L4:M4", "N4:O4", "P4:Q4", "R4:S4", "T4:U4"},
                       ColumnRef("C").number);
    // I, M, Q and U are the last columns of the four blocks: energy, energy losses, power and
    // power losses.
    ruleColumns(table.rows(headingRow, table.lastRow()),
                {"A", "B", "C", "D", "E", "I", "M", "Q", "U", "V", "W"});
}

} // namespace

void x_plin(Sheet& sheet, const Context& context) {
    sheet.cell("A1").set(periodLine(context.period.pname_mec)).bold();
    sheet.cell("A2").set("Дата расчета: " + todayText());
    // The energies are the result of the last loss method, which a failed power flow leaves as it was. Of
    // the flows and power losses, only those of the regimes that a method solved before its last power flow
    // failed stand.
    writeFlowFailure(sheet, context, headingRow);

    SheetTable<Branch> table(sheet, firstRow, branchColumns());
    for (const Branch& branch : context.tables.vtv)
        markBranch(table.add(branch), branch);
    // The totals need a row of their own after the last branch, and drawLines() follows because it
    // asks the table for its last row.
    writeTotals(table.addBlank(), context.tables.vtv);
    drawLines(table);

    writeFooter(sheet, context, table.nextRow());
    // One row below the place given to the footer, which itself starts at the first row after the
    // table.
    sheet.cell(table.nextRow() + 1, "A")
        .set(
            "Перегруженные линии выделены желтым или красным цветом, отключенные - серым. Чужие линии - курсивом");
}

} // namespace tiz::tizoc
