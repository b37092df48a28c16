/*
 * Lays out the last power flow as a printed table in which node rows and branch rows share one set
 * of columns. flowsByNode supplies the nodes with the ids of their branch ends, and the two
 * cellsOf overloads turn each into cells. The cells are matched to columns by position alone, so
 * flowColumns and both overloads must change together.
 */
#include "tizoc/results/flow_report.h"

#include "tizoc/core/context.h"
#include "tizoc/core/reports.h"
#include "tizoc/results/flow_table.h"

namespace tiz::tizoc {
namespace {

std::vector<ReportColumn> flowColumns() {
    const QString node = "Режим узла";
    const QString branch = "Ветвь, отходящая от узла";
    return {{"Узел"},
            {"Конец ветви"},
            {"Название"},
            {"Uрас, кВ", 2, node},
            {"Угол, р", 3, node},
            {"Pн, МВт", 2, node},
            {"Qн, Мвар", 2, node},
            {"Pг, МВт", 2, node},
            {"Qг, Мвар", 2, node},
            {"Поток P, МВт", 2, branch},
            {"Поток Q, Мвар", 2, branch},
            {"dP, кВт", 1, branch},
            {"dQ, квар", 1, branch},
            {"Pхх, кВт", 1, branch},
            {"Qхх, квар", 1, branch},
            {"Ток, А", 0, branch},
            {"dU, %", 2, branch}};
}

// Fills the first nine of the 17 columns, leaving the branch end empty; the eight branch columns
// get no cells.
std::vector<ReportCell> cellsOf(const Node& node) {
    return {node.n_uzl,  {},          node.name_uz, node.umod, node.angle,
            node.p_load, node.q_load, node.p_gen,   node.q_gen};
}

std::vector<ReportCell> cellsOf(const BranchEndFlow& end) {
    constexpr int nodeFigures = 6;
    std::vector<ReportCell> cells{{}, end.nvk, end.namev};
    // Skips the six node columns, from voltage to reactive generation: 3 leading cells, 6 empty
    // ones and 8 flow figures make the 17 columns.
    cells.resize(cells.size() + nodeFigures);
    cells.insert(cells.end(),
                 {end.potok_p, end.potok_q, end.pot_p, end.pot_q, end.gen_p, end.gen_q, end.tok, end.d_u});
    return cells;
}

} // namespace

Report flowReport(const Context& context) {
    const QString title = "Напряжения в узлах и потоки в ветвях";
    // A report returned here replaces the whole table, so no rows are gathered for a failed flow.
    if (std::optional<Report> failed = failedFlowReport(context, "potoki", title))
        return *failed;
    ReportTable table{.columns = flowColumns()};
    for (const auto& [node, ends] : flowsByNode(context.tables)) {
        table.add(cellsOf(node), RowStyle::Heading);
        for (RowId end : ends)
            table.add(cellsOf(context.tables.potoki[end]));
    }
    Report report = landscapeReport(context, "potoki", title, std::move(table));
    report.footer << "Положительный поток направлен от узла в ветвь.";
    return report;
}

} // namespace tiz::tizoc
