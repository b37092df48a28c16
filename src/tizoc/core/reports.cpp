/*
 * Builds the printed reports from rows and the context. A layout turns rows into a table, a
 * closing row is added, and `landscapeReport` wraps the result with its title and page
 * orientation. Each report ends up in `withObjectAndPeriod`, which fills the heading from the
 * context. Reports of flow results can first ask `failedFlowReport` whether there is anything to
 * show.
 */
#include "tizoc/core/reports.h"

#include "platform/report/report_layout.h"
#include "shared/message_report.h"
#include "tizoc/core/context.h"
#include "tizoc/core/last_flow.h"

namespace tiz::tizoc {

namespace {

Report withObjectAndPeriod(const Context& context, Report report) {
    report.object = context.options.pcenergo;
    // Trimming comes before the suffix, so exactly one space separates the period from "г.".
    report.period = periodText(context.period.pmec_top, context.period.pnom_god).trimmed() + " г.";
    return report;
}

std::vector<ReportCell> totalOf(const std::vector<Node>& nodes) {
    const auto sum = [&](double Node::*power) {
        double total = 0;
        for (const Node& node : nodes)
            total += node.*power;
        return total;
    };
    // Cells go by position and must follow the columns of `nodeReport`: seven cells come before
    // the loads, and the four sums fall under columns 8 to 11. A column inserted before them there
    // needs an empty cell here. The limits and shunts at the end get no total.
    return {{},
            QString("Всего узлов: %1").arg(nodes.size()),
            {},
            {},
            {},
            {},
            {},
            sum(&Node::p_load),
            sum(&Node::q_load),
            sum(&Node::p_gen),
            sum(&Node::q_gen)};
}

ReportCell ratioOf(const Branch& branch) {
    // A line has no ratio, so its cell is left blank instead of showing a number.
    return branch.isLine() ? ReportCell() : branch.kt1;
}

ReportCell lengthOrCount(const Branch& branch) {
    // For a transformer `dlina` holds the number of units, the second meaning in the column's
    // heading, so the section lengths are not added. For other branches, sections of 1.5, 2, 0 and
    // 0 km give 3.5.
    if (branch.isTransformer())
        return {branch.dlina, 0};
    return branch.dlina + branch.dlin1 + branch.dlin2 + branch.dlin3;
}

ReportCell marksOf(const Branch& branch) {
    QStringList marks;
    for (const LineSection& section : branch.sections()) {
        // Skips sections whose mark is empty or only spaces, so that marks "A", "", "B" give "A +
        // B" without a stray separator.
        if (!section.mark.trimmed().isEmpty())
            marks << section.mark.trimmed();
    }
    return marks.join(" + ");
}

} // namespace

Report landscapeReport(const Context& context, const QString& layout, const QString& title,
                       ReportTable table) {
    // The table is taken by value and moved on, so a caller that moves its own in avoids copying
    // the rows.
    return withObjectAndPeriod(context, {.layout = layout,
                                         .title = title,
                                         .orientation = PageOrientation::Landscape,
                                         .tables = {std::move(table)}});
}

std::optional<Report> failedFlowReport(const Context& context, const QString& layout, const QString& title) {
    const QString note = flowFailureNote(context.tables);
    // An empty note means the flow was solved, and no value tells the caller to build its real
    // report. Outcome 2 therefore gives nothing, while 3 gives a report with one line of text.
    if (note.isEmpty())
        return std::nullopt;
    return landscapeReport(context, layout, title, textLines({note}));
}

Report nodeReport(const Context& context, const std::vector<Node>& nodes) {
    const ReportLayout<Node> layout{
        {"Узел", &Node::n_uzl},
        {"Название", &Node::name_uz},
        {"Район", &Node::n_r},
        {"Тип", [](const Node& node) { return abbreviation(node.tip_uz); }},
        {"СХН", &Node::tip_cxn},
        {"номинальное", &Node::unom, 1, "Напряжение, кВ"},
        {"рабочее", &Node::umod, 2, "Напряжение, кВ"},
        {"P, МВт", &Node::p_load, 3, "Нагрузка"},
        {"Q, Мвар", &Node::q_load, 3, "Нагрузка"},
        {"P, МВт", &Node::p_gen, 2, "Генерация"},
        {"Q, Мвар", &Node::q_gen, 2, "Генерация"},
        {"Qмин", &Node::qmin, 1, "Пределы, Мвар"},
        {"Qмакс", &Node::qmax, 1, "Пределы, Мвар"},
        {"G", &Node::g_sh, 2, "Шунт, мкСм"},
        {"B", &Node::b_sh, 2, "Шунт, мкСм"},
    };
    ReportTable table = layout.table(nodes);
    // The total has to be added after the layout has made the rows, so that it closes the table.
    table.add(totalOf(nodes), RowStyle::Total);
    return landscapeReport(context, "uzl", "Данные об узлах", std::move(table));
}

Report branchReport(const Context& context, const std::vector<Branch>& branches) {
    const ReportLayout<Branch> layout{
        {"ID", &Branch::npl},
        {"начало", &Branch::nvn, 0, "Узлы"},
        {"конец", &Branch::nvk, 0, "Узлы"},
        {"Название", &Branch::name_vet},
        {"Район", &Branch::n_r},
        {"Состояние", [](const Branch& branch) { return branch.isInService() ? "вкл." : "откл."; }},
        {"Uном, кВ", [](const Branch& branch) { return branch.unom.trimmed(); }},
        {"R", &Branch::r_vet, 2, "Сопротивление, Ом"},
        {"X", &Branch::x_vet, 2, "Сопротивление, Ом"},
        {"G", &Branch::g_vet, 2, "Проводимость, мкСм"},
        {"B", &Branch::b_vet, 2, "Проводимость, мкСм"},
        {"Кт", ratioOf, 4},
        {"Марка", marksOf},
        {"Длина, км; число тр-ров", lengthOrCount, 2},
        {"Сечение, мм²; мощность, кВА", &Branch::s_prov},
    };
    ReportTable table = layout.table(branches);
    // No column is summed here, so the count goes in as a line of text and need not match the
    // columns.
    table.addLine(QString("Всего ветвей: %1").arg(branches.size()), RowStyle::Total);
    return landscapeReport(context, "vtv", "Данные о ветвях", std::move(table));
}

Report logReport(const Context& context) {
    QStringList lines;
    for (const LogLine& line : context.tables.err_tab.rows())
        lines << line.name;
    // Hands the stored lines to the other overload, so a stored log and an unstored one look
    // alike.
    return logReport(context, lines);
}

Report logReport(const Context& context, const QStringList& lines) {
    return withObjectAndPeriod(
        context, messageReport("err_tab", "Сообщения о ходе расчета и ошибках в данных", lines));
}

QString abbreviation(NodeType type) {
    // Any type other than the two named here gives an empty string, which leaves the cell of a
    // load node blank.
    if (type == NodeType::Balancing)
        return "БУ";
    return type == NodeType::Supported ? "ОУ" : "";
}

} // namespace tiz::tizoc
