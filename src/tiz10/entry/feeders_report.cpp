/*
 * Builds a report of three tables from the feeders of one supply centre and hands it over for
 * preview. `previewFeeders` collects the rows once and passes the same list to each table builder,
 * so the tables describe the same feeders. The builders start from the shared name columns of
 * `namedRows` and style their rows through `styleOf`. Only the structure table ends with a row of
 * totals.
 */
#include "tiz10/entry/feeders_report.h"

#include "platform/base/text.h"
#include "platform/report/report_layout.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/reports/report_frame.h"
#include "tiz10/core/context.h"
#include "tiz10/entry/input_checks.h"

namespace tiz::tiz10 {
namespace {

using Layout = ReportLayout<Feeder>;

/// The columns that name the feeder. The row of totals has no number.
Layout namedRows() {
    return {{"№", [](const Feeder& feeder) { return feeder.nfid ? ReportCell(feeder.nfid) : ReportCell(); }},
            {"Фидер", &Feeder::name}};
}

// The rows set in the minor style are the ones that `structureTotal` leaves out of its sums, so
// the two tests of `v_fid` must agree.
RowStyle styleOf(const Feeder& feeder) {
    return feeder.v_fid ? RowStyle::Minor : RowStyle::Plain;
}

// Sums into an ordinary `Feeder`, so that the layout of the feeder rows can print the totals as
// well. A column added to the structure table needs its field summed here too, or the total shows
// the field's initial value.
Feeder structureTotal(const std::vector<Feeder>& feeders) {
    Feeder total;
    total.name = "Всего";
    for (const Feeder& feeder : feeders) {
        if (feeder.v_fid)
            continue;
        // The loop deduces one type from the braces, so the members in a list must all have the
        // same type.
        for (const auto size :
             {&Feeder::dl_sum, &Feeder::dl_bal, &Feeder::st_sum, &Feeder::st_bal, &Feeder::st_o})
            total.*size += feeder.*size;
        for (const auto count : {&Feeder::kol_tr, &Feeder::kol_trb, &Feeder::kol_tro})
            total.*count += feeder.*count;
        total.px += feeder.px;
        total.qx += feeder.qx;
    }
    return total;
}

ReportTable structureTable(const std::vector<Feeder>& feeders) {
    Layout layout = namedRows();
    layout.add("Длина линий, км", {{"всего", &Feeder::dl_sum, 2}, {"на балансе", &Feeder::dl_bal, 2}})
        .add("Количество РТ",
             {{"всего", &Feeder::kol_tr}, {"на балансе", &Feeder::kol_trb}, {"отключено", &Feeder::kol_tro}})
        .add("Мощность РТ, кВ·А",
             {{"всего", &Feeder::st_sum}, {"на балансе", &Feeder::st_bal}, {"отключено", &Feeder::st_o}})
        .add("Потери холостого хода", {{"кВт", &Feeder::px, 2}, {"квар", &Feeder::qx, 2}});
    ReportTable table = layout.table(feeders, styleOf);
    table.caption = "Состав фидеров";
    // Passing the total through the same `layout` puts each sum under the column it belongs to.
    table.add(layout.cells(structureTotal(feeders)), RowStyle::Total);
    return table;
}

ReportTable equivalentsTable(const std::vector<Feeder>& feeders) {
    Layout layout = namedRows();
    layout.add({}, {{"Сечение головного участка, мм²", &Feeder::ss_gol}})
        .add("Линии, Ом", {{"R", &Feeder::re_lin, 3}, {"X", &Feeder::xe_lin, 3}})
        .add("Трансформаторы, Ом", {{"R", &Feeder::re_tr, 3}, {"X", &Feeder::xe_tr, 3}})
        .add("При полной загрузке РТ",
             {{"потери в линиях, %", &Feeder::dp_lin, 2}, {"плотность тока, А/мм²", &Feeder::imax, 2}});
    ReportTable table = layout.table(feeders, styleOf);
    table.caption = "Эквивалентные параметры";
    return table;
}

// The feeder's own flag is tested first; without it the stored factors are ignored. With it, the
// centre's mode, translated by `feederGraphMode`, selects the number to show: `k_zapol`,
// `nom_graf` or, for the remaining modes, `k_zapr`.
QString graphOf(const Feeder& feeder, int centreMode) {
    if (!feeder.ind_graf)
        return "как в ЦП";
    switch (feederGraphMode(centreMode)) {
    case GraphMode::FillFactor:
        return "Кз = " + formatNumber(feeder.k_zapol, 2);
    case GraphMode::HourlyGraphs:
        return "№ " + QString::number(feeder.nom_graf);
    default:
        return "Кф = " + formatNumber(feeder.k_zapr, 2);
    }
}

// With `sost` and `kol_uch` set the cell reads "последовательный, отпуск расчетный"; with no flag
// set it is empty.
QString remarksOn(const Feeder& feeder) {
    QStringList remarks;
    if (feeder.sost)
        remarks << "последовательный";
    if (feeder.v_fid)
        remarks << "вариант";
    if (feeder.kol_uch)
        remarks << "отпуск расчетный";
    return remarks.join(", ");
}

ReportTable inputTable(const std::vector<Feeder>& feeders, const Centre& centre) {
    // Shows the tangent in effect: a feeder without `ind_tg` gets the centre's `tg_zp`, whatever
    // its own `tg_fid` holds. This lambda and the one for the graph refer to `centre` by
    // reference, so `layout` must not outlive the call.
    const auto tangent = [&](const Feeder& feeder) { return feeder.ind_tg ? feeder.tg_fid : centre.tg_zp; };
    Layout layout = namedRows();
    layout.add({}, {{"Диспетчерский номер", &Feeder::dnfid}})
        .add("Отпуск, тыс.кВт·ч", {{"в фидер", &Feeder::enerp, 3}, {"в сеть 0,4 кВ", &Feeder::ener04, 3}})
        .add({},
             {{"Отключен, дней", &Feeder::podkl, 1},
              {"tg φ", tangent, 2},
              {"График нагрузки", [&](const Feeder& feeder) { return graphOf(feeder, centre.tip_graph); }},
              {"Примечание", remarksOn}});
    ReportTable table = layout.table(feeders, styleOf);
    table.caption = "Нагрузка головных участков";
    return table;
}

} // namespace

void previewFeeders(Context& context, const KeyChain& centre) {
    const Tables& tables = context.tables;
    const std::vector<Feeder> feeders = tables.fider.rows(tables.fider.under(centre));
    // Leaves before a report is made, so a centre without feeders gives a message instead of empty
    // tables.
    if (feeders.empty())
        return tellNothingToPrint(context.user);
    Report report = objectReport(context, "fid", "Параметры фидеров", pathOf(tables, centre),
                                 settingsPeriod(context).pname_mec);
    report.tables = {structureTable(feeders), equivalentsTable(feeders),
                     inputTable(feeders, tables.zentr[tables.zentr.find(centre)])};
    report.footer = {"РТ — распределительные трансформаторы 6-20/0,4 кВ. Варианты фидеров в итог не входят."};
    context.user.preview(report);
}

} // namespace tiz::tiz10
