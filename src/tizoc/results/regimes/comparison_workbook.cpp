/*
 * Writes a workbook with one sheet for differing nodes and one for differing branches, each
 * quantity in a pair of columns for the first and second regime. diffxls() gets the rows from the
 * comparison functions and hands them to writeTable(), which joins the identifying columns with a
 * pair for each compared parameter. The same choices must go to both steps, since they decide
 * which rows are listed and which columns appear.
 */
#include "tizoc/results/regimes/comparison_workbook.h"

#include "platform/workbook/openers.h"
#include "platform/workbook/sheet_table.h"
#include "tizoc/core/context.h"
#include "tizoc/results/regimes/comparison.h"
#include "tizoc/results/sheets/sheet_parts.h"

namespace tiz::tizoc {
namespace {

constexpr int headingRow = 3;
// The headings take two rows, 3 and 4, below the title and the period in rows 1 and 2.
constexpr int firstRow = 5;
constexpr double valueWidth = 10;

constexpr Rgb fallen{128, 255, 255};
constexpr Rgb risenInNode{255, 128, 255};
constexpr Rgb risenInBranch{255, 150, 255};

template <class Row>
using DifferenceColumns = std::vector<SheetColumn<Difference<Row>>>;

/// The parameter's value in the first regime and, filled by the direction of its change, in the second. Both
/// are written as stored, and the fill tells the two values apart exactly as the sheet shows them.
template <class Row>
void addValueColumns(DifferenceColumns<Row>& columns, const Parameter<Row>& parameter, Rgb risen) {
    // These functions refer to `parameter` instead of copying it, so the list of parameters must
    // stay alive and unchanged until the table has its last row.
    const auto first = [&](const Difference<Row>& pair) { return parameter.value(pair.first); };
    const auto second = [&](const Difference<Row>& pair) { return parameter.value(pair.second); };
    const auto markChange = [=](const Difference<Row>& pair, SheetRange cell) {
        // No tolerance applies here. In a node listed because its load went from 10 to 12, a
        // voltage that went from 115 to 115.2 is filled too. The sign counts: from -5 to -3 is a
        // rise.
        if (second(pair) > first(pair))
            cell.fill(risen);
        else if (second(pair) < first(pair))
            cell.fill(fallen);
    };
    columns.push_back({.heading = {{headingRow, parameter.diff_name}, {headingRow + 1, parameter.diff_nam1}},
                       .value = first,
                       .width = valueWidth});
    // Without a heading of its own, as the one of the column before serves the pair.
    columns.push_back({.value = second, .mark = markChange, .width = valueWidth});
}

/// `columns` name the node or branch, and end with its name; the compared values follow them.
template <class Row>
void writeTable(Sheet& sheet, DifferenceColumns<Row> columns, const Parameters<Row>& parameters, Rgb risen,
                const std::vector<Difference<Row>>& differences) {
    // Taken before the value columns are appended, while the size still equals the position of the
    // name column.
    const int nameColumn = static_cast<int>(columns.size());
    for (const Parameter<Row>& parameter : parameters) {
        if (parameter.diff_par)
            addValueColumns(columns, parameter, risen);
    }
    SheetTable<Difference<Row>> table(sheet, firstRow, std::move(columns));
    for (const Difference<Row>& pair : differences)
        table.add(pair);

    table.frameHeadings(headingRow, nameColumn);
    const SheetRange whole = table.rows(headingRow, table.lastRow()).frame();
    whole.column(nameColumn).lineLeft();
    // Steps by two because each parameter has two columns. With the name in column 2 and two
    // parameters, lines fall to the right of columns 2 and 4, and the frame closes the table after
    // column 6.
    for (int column = nameColumn; column < table.columnCount(); column += 2)
        whole.column(column).lineRight();
}

DifferenceColumns<Node> nodeColumns() {
    using Pair = Difference<Node>;
    // Number and name come from the first regime. The number is the same in both, as nodes are
    // matched by it, but the name may have changed.
    return {{{{3, "  Узел"}}, [](const Pair& pair) { return pair.first.n_uzl; }},
            {{{3, "       Название"}}, [](const Pair& pair) { return pair.first.name_uz.trimmed(); }}};
}

DifferenceColumns<Branch> branchColumns() {
    using Pair = Difference<Branch>;
    return {{{{3, "     Bетвь"}, {4, " Начало"}}, [](const Pair& pair) { return pair.first.nvn; }},
            {{{4, "  Конец"}}, [](const Pair& pair) { return pair.first.nvk; }},
            {{{3, "       Название"}}, [](const Pair& pair) { return pair.first.name_vet.trimmed(); }}};
}

} // namespace

NamedRegime namedRegime(const Tables& tables, int number) {
    // The name is looked up in `menu_reg` alone; whether the regime has any nodes or branches is
    // not checked.
    const RowId entry = tables.menu_reg.find({number});
    return {number,
            entry == noRow ? "..............................." : tables.menu_reg[entry].nazv_reg.trimmed()};
}

void diffxls(Context& context, const NamedRegime& first, const NamedRegime& second,
             const ComparisonChoices& choices) {
    // Checked before the workbook is created, so nothing is left behind.
    if (first.number == second.number) {
        context.user.pause("Нет смысла сравнивать одинаковые режимы");
        return;
    }
    OutputWorkbook book = xzag(context.user, context.folder.path(), "Сравнение режимов");
    // The return type is spelled out because a plain `auto` would return a copy of the sheet, and
    // the table would not reach the book.
    const auto addSheet = [&](const QString& name) -> Sheet& {
        Sheet& sheet = book.addSheet(name);
        sheet.row(1).bold();
        sheet.cell("A1").set("Сравнение режимов " + first.name + "-" + second.name);
        sheet.cell("A2").set(periodLine(context.period.pname_mec));
        return sheet;
    };
    book.showProgress(5);
    writeTable(addSheet("Сравнение узлов"), nodeColumns(), choices.nodes, risenInNode,
               differingNodes(context.tables, first.number, second.number, choices.nodes));
    book.showProgress(50);
    writeTable(addSheet("Сравнение ветвей"), branchColumns(), choices.branches, risenInBranch,
               differingBranches(context.tables, first.number, second.number, choices.branches));
    book.showProgress(100);
    book.saveAndOpen();
}

} // namespace tiz::tizoc
