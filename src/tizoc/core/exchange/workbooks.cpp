#include "tizoc/core/exchange/workbooks.h"

#include "platform/workbook/openers.h"
#include "shared/exchange_columns.h"
#include "tizoc/core/branches/negative_inputs.h"
#include "tizoc/core/context.h"
#include "tizoc/core/exchange/workbook_formats.h"
#include "tizoc/core/network.h"

#include <optional>

namespace tiz::tizoc {

namespace {

template <class Row>
using RowMark = std::type_identity_t<std::function<void(const Row&, SheetRange)>>;

template <class Row>
void exportRows(Context& context, const WorkbookFormat<Row>& format, const Table<Row>& table,
                const RowIds& order, const RowMark<Row>& mark = {}) {
    OutputWorkbook book = xzag(context.user, context.folder.path(), format.stem);
    Sheet& sheet = book.addSheet(format.sheetName);
    if (table.recordCount() == 0)
        writeNothingToExport(sheet);
    else
        writeExchangeSheet(sheet, format.columns, table.rows(order), format.look, mark);
    book.save();
    context.user.notice("Вывод информации закончен ");
}

/// The key 0 would end the import at its row.
RowIds numberedNodes(const Table<Node>& uzl, RowIds order) {
    std::erase_if(order, [&](RowId id) { return uzl[id].n_uzl == 0; });
    return order;
}

void showProgress(User& user, int row) {
    if (row % 100 == 0)
        user.status(QString("Обработано %1 записей").arg(row, 5));
}

/// Whether a sheet begins with the headings of a format.
template <class Row>
bool isHeadedAs(const ImportedSheet& sheet, const WorkbookFormat<Row>& format) {
    const ImportedRow& headings = sheet.row(1);
    return headings["A"].value == format.columns[0].heading &&
           headings["B"].value == format.columns[1].heading;
}

/// Under headings of the user's own a sheet is taken on trust, provided that its data begin
/// as they should.
template <class Row>
bool fits(const ImportedSheet& sheet, const WorkbookFormat<Row>& format) {
    if (isHeadedAs(sheet, format))
        return true;
    if (isHeadedAs(sheet, nodeWorkbook()) || isHeadedAs(sheet, branchWorkbook()) ||
        isHeadedAs(sheet, energyWorkbook()) || isHeadedAs(sheet, telemetryWorkbook()))
        return false;
    return sheet.row(2)[format.numberColumn].isNumber();
}

/// Nothing when the user declines or has been told what is wrong.
template <class Row>
std::optional<ImportedSheet> sheetToImport(Context& context, const WorkbookFormat<Row>& format) {
    std::optional<ImportedSheet> sheet = ximpz(context.user, context.folder.path(), format.stem);
    if (!sheet || fits(*sheet, format))
        return sheet;
    context.user.tell("В файле " + workbookFileName(format.stem) + " нет данных этой таблицы");
    return std::nullopt;
}

void finishImport(Context& context) {
    context.folder.commit();
    context.user.notice("Ввод данных закончен ");
}

enum class UnknownKey { Append, Skip };

/// A text where a number is due, a blank where a number is required, or an impossible key, stops the import
/// before it changes anything.
template <class Row>
bool fitsNumbers(Context& context, const ImportedSheet& sheet, int lastRow,
                 const WorkbookFormat<Row>& format) {
    return fitsData(context.user, sheet, lastRow, expectedColumns(format.columns, format.sample));
}

/// Values that a table cannot take stop the import before it changes anything. Nodes and energies take any.
template <class Row>
bool holdsPossibleValues(User&, const ImportedSheet&, int, const WorkbookFormat<Row>&) {
    return true;
}

/// A branch takes no negative length, count, cross-section or rating; each cell is read into a branch of the
/// row's kind.
bool holdsPossibleValues(User& user, const ImportedSheet& sheet, int lastRow,
                         const WorkbookFormat<Branch>& format) {
    const auto ofRowKind = [&](const ImportedRow& cells) {
        Branch given;
        readExchangeRow(cells, format.columns, given);
        Branch kind;
        kind.kt1 = given.kt1;
        return kind;
    };
    const auto negativeIn = [](const Branch& branch) { return negativeInput(branch); };
    return holdsNoNegative(user, sheet, lastRow, format.columns, ofRowKind, negativeIn);
}

template <class Row>
void importByKey(Context& context, const WorkbookFormat<Row>& format, Table<Row>& table,
                 UnknownKey unknownKey) {
    const std::optional<ImportedSheet> sheet = sheetToImport(context, format);
    if (!sheet)
        return;
    const std::optional<std::vector<ImportedRow>> rows = exchangeRecords(context.user, *sheet);
    if (!rows)
        return;
    const int lastRow = static_cast<int>(rows->size()) + 1;
    if (!fitsNumbers(context, *sheet, lastRow, format) ||
        !holdsPossibleValues(context.user, *sheet, lastRow, format) ||
        !holdsNoRepeatedKey(context.user, *rows, 1, [](const ImportedRow&) { return 1; }))
        return;
    for (const ImportedRow& cells : *rows) {
        int key = 0;
        cells["A"].readInto(key);
        RowId id = table.find({key});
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
    exportRows(context, telemetryWorkbook(), sets, sets.ids(),
               [&](const TelemetrySet&, SheetRange cells) { showProgress(context.user, cells.firstRow()); });
}

void ximpti(Context& context) {
    const WorkbookFormat<TelemetrySet> format = telemetryWorkbook();
    const std::optional<ImportedSheet> sheet = sheetToImport(context, format);
    if (!sheet || !fitsNumbers(context, *sheet, sheet->lastRow(), format))
        return;
    std::vector<TelemetrySet> sets;
    for (int row = 2; row <= sheet->lastRow(); ++row) {
        readExchangeRow(sheet->row(row), format.columns, sets.emplace_back());
        showProgress(context.user, row);
    }
    context.tables.nabor_ti.replaceAll(sets);
    finishImport(context);
}

} // namespace tiz::tizoc
