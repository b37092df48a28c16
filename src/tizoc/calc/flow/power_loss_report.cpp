#include "tizoc/calc/flow/power_loss_report.h"

#include "platform/report/report_layout.h"
#include "tizoc/calc/flow/loss_rows.h"
#include "tizoc/core/context.h"
#include "tizoc/core/reports.h"

namespace tiz::tizoc {
namespace {

using Row = PowerLosses;

ReportLayout<Row> lossLayout() {
    ReportLayout<Row> layout{{"Район, класс напряжения", &Row::nazv}};
    layout.add("Нагрузочные потери", {{"в линиях, МВт", lineLosses, 3},
                                      {"в тр-рах, МВт", transformerLosses, 3},
                                      {"всего, МВт", loadLosses, 3},
                                      {"всего, Мвар", reactiveLoadLosses, 3}});
    layout.add("Потери холостого хода", {{"МВт", &Row::pot_pxx, 3}, {"Мвар", &Row::pot_qxx, 3}});
    // Beside the no-load losses, not among them: the charging power is a generation.
    layout.add("", {{"Генерация ВЛ, Мвар", &Row::gen_ql, 3},
                    {"На корону, МВт", &Row::pot_kor, 3},
                    {"В изоляции КЛ, МВт", &Row::pot_piz, 3}});
    layout.add("Суммарные потери", {{"МВт", activeLosses, 3}, {"Мвар", reactiveLosses, 2}});
    layout.add("Нагрузка", {{"МВт", &Row::p_nag, 2}, {"Мвар", &Row::q_nag, 2}});
    return layout;
}

/// The rows of the voltage classes, each district closed by its sum.
ReportTable lossTable(std::vector<Row> rows) {
    std::erase_if(rows, [](const Row& row) { return row.n_unom >= extraLossesDigit; });
    const ReportLayout<Row> layout = lossLayout();
    ReportTable table = layout.table();
    for (const std::vector<Row>& district : byDistrict(rows)) {
        for (const Row& row : district)
            table.add(layout.cells(row));
        const bool wholeNetwork = district.front().n_podr == wholeNetworkDistrict;
        Row sum = sumOf(district);
        sum.nazv = wholeNetwork ? "Всего по сети" : "Всего по району";
        table.add(layout.cells(sum), wholeNetwork ? RowStyle::Total : RowStyle::Subtotal);
    }
    return table;
}

ReportTable extraLossesTable(const Row& row) {
    ReportTable table = labelledValues(row.nazv + " за период, тыс.кВтч");
    table.add({"В линиях", {row.pot_ppl, 3}});
    table.add({"В трансформаторах", {row.pot_ppt, 3}});
    table.add({"Холостого хода", {row.pot_pxx, 3}});
    return table;
}

ReportTable inflowTable(const Row& row) {
    ReportTable table{.caption = row.nazv, .columns = {{""}, {"МВт", 2}, {"Мвар", 2}}};
    table.add({"Генерация балансирующих узлов", row.p_nag, row.q_nag});
    table.add({"Их собственная нагрузка", row.p_gen, row.q_gen});
    table.add({"Поступление в сеть", row.p_nag - row.p_gen, row.q_nag - row.q_gen}, RowStyle::Total);
    return table;
}

} // namespace

Report powerLossReport(const Context& context) {
    const QString title = "Потери мощности в основных сетях";
    if (std::optional<Report> failed = failedFlowReport(context, "poterip", title))
        return *failed;
    Report report = landscapeReport(context, "poterip", title, lossTable(context.tables.poteri.rows()));
    report.footer << "Потери в изоляции КЛ в суммарные потери мощности не входят.";
    for (const Row& row : context.tables.poteri) {
        if (row.n_unom == extraLossesDigit)
            report.tables.push_back(extraLossesTable(row));
        else if (row.n_unom == inflowDigit)
            report.tables.push_back(inflowTable(row));
    }
    return report;
}

} // namespace tiz::tizoc
