/*
 * Moves nodes, branches, energy data and telemetry sets out to workbooks and back, with one format
 * object per workbook that serves both directions. An export opens a workbook, writes a single
 * sheet and saves it. An import reads a sheet, turns it down if its headings belong to another
 * table, picks the data rows and only then touches the table. Nodes, branches and energy data are
 * merged row by row by the key in column A, while telemetry replaces its whole table. An import
 * that had rows to read ends in finishImport, which commits the folder.
 */
#include "main/core/exchange/workbooks.h"

#include "main/core/context.h"
#include "main/core/exchange/chosen_file.h"
#include "main/core/exchange/workbook_formats.h"
#include "main/core/network.h"
#include "platform/workbook/openers.h"

#include <algorithm>

namespace tiz::mainnet {

namespace {

// The type_identity_t keeps this parameter out of template deduction: Row is deduced from the
// format and the table, and a lambda or the default {} then converts to the std::function.
template <class Row>
using RowMark = std::type_identity_t<std::function<void(const Row&, SheetRange)>>;

template <class Row>
void exportRows(Context& context, const WorkbookFormat<Row>& format, const Table<Row>& table,
                const RowIds& order, const RowMark<Row>& mark = {}) {
    OutputWorkbook book = xzag(context.user, context.folder.path(), format.stem);
    Sheet& sheet = book.addSheet(format.sheetName);
    // The test looks at the table and not at the order, so a filled table with an empty order
    // still goes to writeExchangeSheet.
    if (table.recordCount() == 0)
        writeNothingToExport(sheet);
    else
        writeExchangeSheet(sheet, format.columns, table.rows(order), format.look, mark);
    book.save();
    context.user.notice("Вывод информации закончен ");
}

/// The key 0 would end the import at its row.
RowIds numberedNodes(const Table<Node>& uzl, RowIds order) {
    // The order is a copy, so the caller's list keeps its nodes numbered 0.
    std::erase_if(order, [&](RowId id) { return uzl[id].n_uzl == 0; });
    return order;
}

// The row is a row of the sheet, headings included, and only the multiples of 100 are reported.
void showProgress(User& user, int row) {
    if (row % 100 == 0)
        user.status(QString("Обработано %1 записей").arg(row, 5));
}

/// Whether a sheet has the headings of another of the exchange workbooks. The user's own headings
/// are not held against it.
bool belongsElsewhere(const ImportedSheet& sheet, const QString& stem) {
    const auto isOf = [&](const auto& format) {
        // The format being imported is left out of the comparison. For each other one, both of its
        // first two headings must match before the sheet is turned down.
        return format.stem != stem && sheet.row(1)[1].value == format.columns[0].heading &&
               sheet.row(1)[2].value == format.columns[1].heading;
    };
    return isOf(nodeWorkbook()) || isOf(branchWorkbook()) || isOf(energyWorkbook()) ||
           isOf(telemetryWorkbook());
}

using RowPicker = std::vector<ImportedRow> (*)(const ImportedSheet&);

/// The data rows of a workbook; none when the user declines or has been told what is wrong.
std::vector<ImportedRow> rowsToImport(Context& context, const QString& stem, RowPicker dataRows) {
    std::optional<ImportedSheet> sheet;
    // The sheet stays empty when ximpz returns nothing or throws before the assignment; the import
    // then ends without a further message from here.
    readOrComplain(context.user, [&] { sheet = ximpz(context.user, context.folder.path(), stem); });
    if (!sheet)
        return {};
    std::vector<ImportedRow> rows =
        belongsElsewhere(*sheet, stem) ? std::vector<ImportedRow>() : dataRows(*sheet);
    // A sheet of another table and a sheet without data rows both arrive here as an empty list and
    // share one message.
    if (rows.empty())
        context.user.tell("В файле " + workbookFileName(stem) + " нет данных этой таблицы");
    return rows;
}

std::vector<ImportedRow> keyedRows(const ImportedSheet& sheet) {
    return sheet.keyedRows();
}

/// All rows under the headings, blank ones too; none when no row holds a total consumption.
std::vector<ImportedRow> telemetryRows(const ImportedSheet& sheet) {
    std::vector<ImportedRow> rows;
    // Row 1 holds the headings, and lastRow is itself a row to read, hence the start at 2 and the
    // inclusive bound.
    for (int number = 2; number <= sheet.lastRow(); ++number)
        rows.push_back(sheet.row(number));
    if (std::ranges::none_of(rows, [](const ImportedRow& row) { return row["C"].isNumber(); }))
        rows.clear();
    return rows;
}

void finishImport(Context& context) {
    context.folder.commit();
    context.user.notice("Ввод данных закончен ");
}

// What to do with a row whose key the table lacks. The energy import skips it, because its
// workbook only updates nodes of the table that the node import fills.
enum class UnknownKey { Append, Skip };

template <class Row>
void importByKey(Context& context, const WorkbookFormat<Row>& format, Table<Row>& table,
                 UnknownKey unknownKey) {
    const std::vector<ImportedRow> rows = rowsToImport(context, format.stem, keyedRows);
    if (rows.empty())
        return;
    for (const ImportedRow& cells : rows) {
        int key = 0;
        cells["A"].readInto(key);
        RowId id = table.find({key});
        // Say key 12 is not in the table: with Append, id becomes that of a new blank row and the
        // cells are read into it; with Skip, id stays noRow and the row is passed over.
        if (id == noRow && unknownKey == UnknownKey::Append)
            id = table.appendBlank();
        if (id != noRow)
            readExchangeRow(cells, format.columns, table.edit(id));
    }
    finishImport(context);
}

} // namespace

void xexpu(Context& context, const RowIds& order) {
    exportRows(context, nodeWorkbook(), context.tables.uzl, numberedNodes(context.tables.uzl, order));
}

void ximpu(Context& context) {
    importByKey(context, nodeWorkbook(), context.tables.uzl, UnknownKey::Append);
}

void xexpv(Context& context, const RowIds& order) {
    // A copied or added branch has no id of its own yet.
    renumberBranches(context.tables);
    exportRows(context, branchWorkbook(), context.tables.vtv, order,
               [](const Branch& branch, SheetRange cells) {
                   cells.column("H").align(CellAlignment::Right); // the class, a text among numbers
                   if (branch.isTransformer())
                       cells.colour(palette::darkRed);
               });
}

void ximpv(Context& context) {
    importByKey(context, branchWorkbook(), context.tables.vtv, UnknownKey::Append);
}

void xexpe(Context& context, const RowIds& order) {
    exportRows(context, energyWorkbook(), context.tables.uzl, numberedNodes(context.tables.uzl, order));
}

void ximpe(Context& context) {
    importByKey(context, energyWorkbook(), context.tables.uzl, UnknownKey::Skip);
}

void xexpti(Context& context) {
    const Table<TelemetrySet>& sets = context.tables.nabor_ti;
    // The sets go out in the order of sets.ids(), and the callback that marks rows in the branch
    // export serves here only to report progress.
    exportRows(context, telemetryWorkbook(), sets, sets.ids(),
               [&](const TelemetrySet&, SheetRange cells) { showProgress(context.user, cells.firstRow()); });
}

void ximpti(Context& context) {
    const WorkbookFormat<TelemetrySet> format = telemetryWorkbook();
    const std::vector<ImportedRow> rows = rowsToImport(context, format.stem, telemetryRows);
    if (rows.empty())
        return;
    // The rows are gathered in a list of their own, so an exception while reading one of them
    // leaves nabor_ti as it was.
    std::vector<TelemetrySet> sets;
    for (const ImportedRow& cells : rows) {
        readExchangeRow(cells, format.columns, sets.emplace_back());
        // One is added for the heading row: the first set comes from sheet row 2, so the count
        // matches the one shown by the export.
        showProgress(context.user, int(sets.size()) + 1);
    }
    context.tables.nabor_ti.replaceAll(sets);
    finishImport(context);
}

} // namespace tiz::mainnet
