/*
 * Moves the catalogue of load graphs to a workbook and back. Both directions take their columns
 * from one list, so the layout written is the layout read. An import passes through all its checks
 * and builds the new graphs in memory before it touches the table, so a refused workbook leaves
 * the catalogue as it was.
 */
#include "shared/load_graph_workbook.h"

#include "platform/base/user.h"
#include "platform/workbook/openers.h"
#include "shared/exchange_columns.h"

namespace tiz {

namespace {

constexpr const char* fileStem = "tip_gr";

/// The numbers by which centres and feeders can refer to a graph, and 0, which a new graph has until it is
/// numbered.
constexpr KeyRange graphNumbers{0, 999};

// The number comes first and the 24 steps follow, 25 columns in all, which is the range A to Y
// that the heading format covers.
ExchangeColumns<LoadGraph> graphColumns() {
    ExchangeColumns<LoadGraph> columns{{"Номер", &LoadGraph::n_gr, graphNumbers}};
    for (int step = 0; step < loadGraphSteps; ++step) {
        // `step` is captured by value because the accessors are called after the loop has ended.
        columns.emplace_back(
            step + 1, [step](const LoadGraph& graph) { return graph.stup[step]; },
            [step](LoadGraph& graph, const ImportedCell& cell) { cell.readInto(graph.stup[step]); }, "0.00");
    }
    return columns;
}

void writeGraphs(Sheet& sheet, const Table<LoadGraph>& tip_gr) {
    writeExchangeSheet(sheet, graphColumns(), tip_gr, {});
    sheet.cells("A1:Y1").fontSize(10).bold();
    sheet.setHeight(1, 30);
    // The lines run through the heading row and one row for each graph, hence the count plus 1.
    for (const ColumnRef column : {"A", "V", "W", "X"})
        sheet.cells(1, column, tip_gr.count() + 1, column).lineRight();
}

/// What the sheet does not say about a graph, `stmax` above all, comes from the old graph of that number.
std::vector<LoadGraph> readGraphs(const ImportedSheet& sheet, int lastRow, const Table<LoadGraph>& old) {
    const ExchangeColumns<LoadGraph> columns = graphColumns();
    std::vector<LoadGraph> graphs;
    // Row 1 holds the headings.
    for (int row = 2; row <= lastRow; ++row) {
        LoadGraph graph;
        // The number is read ahead of the other cells because it selects the old graph to start
        // from. The columns of the sheet are then laid over that copy.
        sheet.row(row)["A"].readInto(graph.n_gr);
        if (const RowId namesake = old.find({graph.n_gr}); namesake != noRow)
            graph = old[namesake];
        readExchangeRow(sheet.row(row), columns, graph);
        // A copied graph brings the sum of its old steps, so the sum is taken anew after the cells
        // are read.
        graph.stsum = graph.sumOfSteps();
        graphs.push_back(graph);
    }
    return graphs;
}

} // namespace

QString loadGraphFileName() {
    return workbookFileName(fileStem);
}

void xexpgr(User& user, const QDir& folder, const Table<LoadGraph>& tip_gr) {
    OutputWorkbook workbook = xzag(user, folder, fileStem);
    Sheet& sheet = workbook.addSheet("Типовые графики");
    if (tip_gr.recordCount() == 0)
        writeNothingToExport(sheet);
    else
        writeGraphs(sheet, tip_gr);
    workbook.save();
    user.notice("Вывод данных закончен ");
}

bool ximpgr(User& user, const QDir& folder, Table<LoadGraph>& tip_gr) {
    const std::optional<ImportedSheet> sheet = ximpz(user, folder, fileStem);
    if (!sheet)
        return false;
    // Graph numbers may repeat, and 0 is the number of a graph not yet numbered.
    const std::optional<std::vector<ImportedRow>> records = exchangeRecords(user, *sheet, "A", false);
    if (!records)
        return false;
    // The heading takes one row: 3 records end in row 4, and a last row of 1 means that there are
    // none.
    const int lastRow = static_cast<int>(records->size()) + 1;
    if (lastRow == 1) {
        user.tell(QString("В файле %1 нет графиков нагрузки").arg(loadGraphFileName()), "Предупреждение");
        return false;
    }
    // The search for negative values starts each row from a blank graph, not from the old graph of
    // that number.
    const auto blankGraph = [](const ImportedRow&) { return LoadGraph{}; };
    if (!fitsColumns(user, *sheet, lastRow, graphColumns(), Blanks::AreRefused) ||
        !holdsNoNegative(user, *sheet, lastRow, graphColumns(), blankGraph, negativeStep))
        return false;
    // The old rows must still be in the table here, since `readGraphs` looks them up. After the
    // removal no namesake would be found, and `stmax` would fall back to its default of 1.
    const std::vector<LoadGraph> graphs = readGraphs(*sheet, lastRow, tip_gr);
    tip_gr.remove(tip_gr.ids());
    tip_gr.appendAll(graphs);
    return true;
}

} // namespace tiz
