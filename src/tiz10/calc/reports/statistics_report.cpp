/*
 * Prints the statistics of an enterprise or a district in three tables. The equipment table has a
 * row for each part of the network and a closing sum. The tables of feeders and of 0.4 kV lines
 * are turned round, with the groups as columns and the figures as rows, and share one helper for
 * that. All three draw on a single gathering run, and nothing is built when that run finds no
 * equipment.
 */
#include "tiz10/calc/reports/statistics_report.h"

#include "platform/report/report_layout.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/reports/report_frame.h"
#include "tiz10/calc/structure_count.h"
#include "tiz10/calc/totals/network_statistics.h"
#include "tiz10/core/context.h"

#include <span>

namespace tiz::tiz10 {
namespace {

ReportTable equipmentTable(const std::vector<StructureTotal>& totals, Level scope) {
    using S = StructureTotal;
    ReportLayout<S> layout{{scope == Level::Enterprise ? "РЭС" : "Центр питания", &S::name}};
    layout
        .add("Трансформаторы, шт.",
             {{"всего", &S::kol_tr}, {"на балансе", &S::kol_trb}, {"откл.", &S::kol_tro}})
        .add("Трансформаторы, кВА", {{"всего", &S::st_sum}, {"на балансе", &S::st_bal}, {"откл.", &S::st_o}})
        .add("Линии, км", {{"всего", &S::dl_sum, 2}, {"на балансе", &S::dl_bal, 2}})
        .add("Из них ВЛ, км",
             {{"менее 40 мм²", &S::dl_35, 2}, {"более 90 мм²", &S::dl_90, 2}, {"стальные", &S::dl_ct, 2}})
        .add("Из них КЛ, км", {{"всего", &S::dl_k, 2},
                               {"на балансе", &S::dl_kb, 2},
                               {"менее 40 мм²", &S::dl_35k, 2},
                               {"более 90 мм²", &S::dl_90k, 2}});
    // The sum is a row of the same type, so it passes through the same layout and its figures fall
    // into the right columns. It is kept apart from `totals`, so it cannot be added to itself.
    StructureTotal sum{{}, "Всего"};
    for (const StructureTotal& total : totals)
        addStructure(sum, total);
    ReportTable table = layout.table(totals);
    table.add(layout.cells(sum), RowStyle::Total);
    table.caption = "Оборудование сетей 6-20 кВ";
    return table;
}

/// A table with a row for each figure and, after the first column, a column for each group.
template <class Group>
ReportTable figureTable(ReportTable table, std::span<const Group> groups,
                        const std::vector<ReportField<Group>>& figures) {
    // The table arrives with its headings set. Cells are placed by position, so after the first
    // column it needs one column for each group, in the order of `groups`.
    for (const ReportField<Group>& figure : figures) {
        std::vector<ReportCell> cells{figure.heading};
        // The number is read without a test, so each figure must yield one for every group; an
        // empty cell is not allowed here. Only the number is taken over, and the decimals come
        // from the figure.
        for (const Group& group : groups)
            cells.emplace_back(*figure.value(group).number, figure.decimals);
        table.add(cells);
    }
    return table;
}

ReportTable feederTable(const NetworkStatistics& statistics) {
    ReportTable table{.caption = "Фидеры 6-20 кВ", .columns = {{"Показатель"}}};
    // Gives six columns: the three kinds at 6 kV, then the same three at 10-20 kV.
    // `statistics.feeders` has to hold its groups in just this order, or figures would appear
    // under the wrong heading.
    for (const char* voltage : {"6 кВ", "10-20 кВ"}) {
        for (const char* kind : {"воздушные", "смешанные", "кабельные"})
            table.columns.push_back({kind, 0, voltage});
    }
    using G = FeederGroup;
    // The group type is spelled out because it cannot be deduced from a braced list of figures.
    return figureTable<G>(table, statistics.feeders,
                          {{"Число фидеров", &G::kolvo},
                           {"Длина линий на балансе, км", &G::dlina, 2},
                           {"   в том числе кабельных, км", &G::k_dlina, 2},
                           {"Число трансформаторов на балансе", &G::kolt},
                           {"Их мощность, кВА", &G::st},
                           {"Средняя мощность трансформатора, кВА", &G::stsr},
                           {"Среднее сечение головного участка, мм²", &G::ffaz, 1},
                           {"Средняя плотность тока головного участка, А/мм²", &G::isr, 2},
                           {"Средний коэффициент заполнения графика", &G::zap, 2},
                           {"Средний коэффициент реактивной мощности", &G::tg, 2},
                           {"Наибольшие потери напряжения, %", &G::dplin, 1},
                           {"Удельные нагрузочные потери в линиях", &G::dwl, 2},
                           {"Удельные нагрузочные потери в трансформаторах", &G::dwt, 2},
                           {"Удельные потери холостого хода", &G::xx, 2}});
}

ReportTable lineTable(const NetworkStatistics& statistics) {
    using G = LineGroup;
    // The array puts the overhead lines before the cables, as the headings do. It is a temporary,
    // which is enough because the span over it is used only during the call.
    return figureTable<G>(
        {.caption = "Линии 0,4 кВ", .columns = {{"Показатель"}, {"воздушные"}, {"кабельные"}}},
        std::array{statistics.overheadLines, statistics.cableLines},
        {{"Число линий", &G::kolvo},
         {"Длина с отпайками, км", &G::dlina, 2},
         {"Среднее сечение магистрали, мм²", &G::ffaz, 1},
         {"Средняя плотность тока, А/мм²", &G::isr, 2},
         {"Средняя доля распределенной нагрузки", &G::rasp, 2},
         {"Средний коэффициент заполнения графика", &G::zap, 2},
         {"Средний коэффициент реактивной мощности", &G::tg, 2},
         {"Удельные потери, тыс.кВтч/км", &G::dw, 2}});
}

} // namespace

void previewStatistics(Context& context, const KeyChain& scope) {
    const NetworkStatistics statistics = sum_res(context, scope);
    if (statistics.totals.empty())
        return;
    // Shown once the gathering is over, when only the tables and the preview remain.
    context.user.status("Выполнено 99%");
    Report report = objectReport(context, "sum_fid", "Обобщенные параметры сетей",
                                 pathOf(context.tables, scope), settingsPeriod(context).pname_mec);
    // The level of the scope decides just the first heading of the equipment table: districts for
    // an enterprise, supply centres otherwise.
    report.tables = {equipmentTable(statistics.totals, levelOf(scope)), feederTable(statistics),
                     lineTable(statistics)};
    context.user.preview(report);
}

} // namespace tiz::tiz10
