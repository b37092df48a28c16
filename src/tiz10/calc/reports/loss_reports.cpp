/*
 * Turns a loss summary into its printed forms. Each column is a function of an estimate, that is,
 * of a summary row together with the side to show: the mean or one of the bounds. A form is made
 * by putting columns into a layout and running the summary's rows through it, once per row in the
 * short forms and three times in the full one. A cell comes out empty where its figure does not
 * apply to the side or kind of the row, so one layout can serve feeders, totals and bounds.
 */
#include "tiz10/calc/reports/loss_reports.h"

#include "platform/base/text.h"
#include "platform/report/report_layout.h"
#include "tiz10/calc/reports/report_frame.h"
#include "tiz10/calc/totals/loss_estimate.h"
#include "tiz10/core/context.h"

#include <array>

namespace tiz::tiz10 {
namespace {

using Estimate = LossEstimate;
using Layout = ReportLayout<Estimate>;
using Value = std::function<ReportCell(const Estimate&)>;
using Row = LossReportRow;

/// A figure without an uncertainty, which the rows of the bounds leave empty.
Value stored(double Row::*column) {
    // The pointer is captured by value, since the returned function is called long after this one
    // has ended.
    return [column](const Estimate& e) {
        return e.side == Estimate::Mean ? ReportCell(e.row.*column) : ReportCell();
    };
}

// The bounds carry only an indented label, as they are printed right below the mean, which has the
// name. The notes add up: a variant that failed gets both "(вариант)" and "(Ошибка расчета)".
QString captionOf(const Estimate& e) {
    if (e.side != Estimate::Mean)
        return e.side == Estimate::Minimum ? "   минимум" : "   максимум";
    return e.row.name.trimmed() + (e.row.sost ? " (последовательный)" : "") +
           (e.row.v_fid ? " (вариант)" : "") + (e.row.kod_ur > 0 ? " (Ошибка расчета)" : "");
}

Layout captionLayout(const LossSummary& summary) {
    const Level level = summary.object.purov();
    // The heading names what the rows are, which depends on the level of the summarised object:
    // districts below an enterprise, feeders and supply centres below a district, feeders in any
    // other case.
    return {{level == Level::Enterprise ? "РЭС"
             : level == Level::District ? "Фидер, ЦП"
                                        : "Фидер",
             captionOf}};
}

/// The full form shows every supply and the load losses in total too.
Layout energyLayout(const LossSummary& summary, bool ofLowVoltageSupply, bool full) {
    // The base is what the percentages are taken of. The 0.4 kV network is the exception: its
    // losses are related to `ener04` whichever base is chosen.
    const auto base = ofLowVoltageSupply ? &Row::ener04 : &Row::enerp;
    const QString supply = "Отпуск, тыс.кВтч";
    const QString losses = "Потери электроэнергии, тыс.кВтч";
    Layout layout = captionLayout(summary);
    layout.add(supply, {{"в фидеры 6-20 кВ", stored(&Row::enerp), 2},
                        {"в линии 0,4\u00a0кВ", stored(&Row::ener04), 2}});
    if (full)
        layout.add(supply,
                   {{"транзит", stored(&Row::w_stor), 2}, {"в абон. фидеры", stored(&Row::ener_stor), 2}});
    layout.add(losses,
               {{"нагруз. в линиях", &Estimate::lines, 3}, {"нагруз. в тр-рах", &Estimate::transformers, 3}});
    // The losses are added in steps so that the optional load total lands right behind its two
    // parts and before the no-load losses.
    if (full)
        layout.add(losses, {{"нагруз. всего", &Estimate::load, 3}});
    layout.add(losses, {{"хол. ход тр-ров", &Estimate::noLoad, 3},
                        {"изоляция КЛ", &Estimate::insulation, 3},
                        {"всего 6-20\u00a0кВ", &Estimate::network, 3},
                        {"сеть 0,4\u00a0кВ", &Estimate::lowVoltage, 3},
                        {"всего", &Estimate::all, 3}});
    layout.add(ofLowVoltageSupply ? "Потери, % отпуска в линии 0,4 кВ" : "Потери, % отпуска в сеть",
               {{"нагруз.", LossPercent{&Estimate::load, base}, 2},
                {"хол. ход", LossPercent{&Estimate::constant, base}, 2},
                {"всего 6-20\u00a0кВ", LossPercent{&Estimate::network, base}, 2},
                {"сеть 0,4\u00a0кВ", cappedPercent(&Estimate::lowVoltage, &Row::ener04), 2},
                {"всего", cappedPercent(&Estimate::all, base), 2}});
    return layout;
}

// This layout is only run through `shortTable`, which makes no rows for the bounds, so the figures
// from `stored` are filled in every row.
Layout powerLayout(const LossSummary& summary) {
    return captionLayout(summary)
        .add("Потребляемая мощность, кВт",
             {{"фидеры 6-20 кВ", stored(&Row::p_sum)}, {"линии 0,4\u00a0кВ", stored(&Row::p04)}})
        .add("Потери мощности, кВт", {{"нагруз. в линиях", stored(&Row::dp_suml), 2},
                                      {"нагруз. в тр-рах", stored(&Row::dp_sumt), 2},
                                      {"холостого хода", stored(&Row::dp_sumx), 2},
                                      {"всего 6-20\u00a0кВ", &Estimate::networkPower, 2},
                                      {"сеть 0,4\u00a0кВ", stored(&Row::dp04), 2},
                                      {"всего", &Estimate::allPower, 2}})
        .add("Потери, % потребляемой мощности",
             {{"всего 6-20\u00a0кВ", LossPercent{&Estimate::networkPower, &Row::p_sum}, 2},
              {"сеть 0,4\u00a0кВ", cappedPercent(&Estimate::lowVoltagePower, &Row::p04), 2},
              {"всего", cappedPercent(&Estimate::allPower, &Row::p_sum), 2}});
}

// Works on its own copy of the layout and appends, so the equipment columns follow whatever the
// caller has already put in.
Layout withEquipment(Layout layout) {
    return layout.add("Сеть 6-20 кВ",
                      {{"тр-ры, кВА", stored(&Row::sum_tr)}, {"линии, км", stored(&Row::sum_lin), 2}});
}

/// How far a feeder's indicator is above its norm of 1, %. Empty within the norm, and in a total.
Value excessOf(double Row::*indicator) {
    return [indicator](const Estimate& e) {
        // An indicator of 1.25 gives 25; one of exactly 1 or less gives an empty cell.
        return e.isFeeder() && e.row.*indicator > 1 ? ReportCell(100 * (e.row.*indicator - 1)) : ReportCell();
    };
}

/// The losses that could be saved, if any; a total holds them in the column of the feeders' indicator.
Value savingOf(double Row::*ofFeeder, double Row::*ofTotal) {
    return [=](const Estimate& e) {
        // For a total, `ofTotal` names a field that holds an indicator in a feeder's row but an
        // energy here. That is why `excessOf` has to skip totals: a saving of 40 would come out
        // there as an excess of 3900 %.
        const double saving = e.row.*(e.isFeeder() ? ofFeeder : ofTotal);
        return saving > 0 ? ReportCell(saving) : ReportCell();
    };
}

Layout stateLayout(const LossSummary& summary) {
    const auto voltageDrop = [](const Estimate& e) {
        return e.isFeeder() ? ReportCell(e.row.d_u) : ReportCell();
    };
    return withEquipment(captionLayout(summary))
        .add("Отпуск, тыс.кВтч",
             {{"транзит", stored(&Row::w_stor), 2}, {"в абон. фидеры", stored(&Row::ener_stor), 2}})
        .add("Превышение экономической нормы по потерям, %",
             {{"нагрузочным", excessOf(&Row::tok_real), 2}, {"холостого хода", excessOf(&Row::xx_real), 2}})
        .add("Минимальный эффект от приведения потерь к норме, тыс.кВтч",
             {{"нагрузочных", savingOf(&Row::garp, &Row::tok_real), 3},
              {"холостого хода", savingOf(&Row::garxx, &Row::xx_real), 3}})
        .add({}, {{"Потери напряжения, %", voltageDrop, 2}});
}

/// The districts of an enterprise are of the same kind as its total, which is the last row.
RowStyle styleOf(const LossSummary& summary, const Row& row) {
    if (row.kod == ReportRowKind::Feeder)
        return RowStyle::Plain;
    // Compares addresses, so `row` must be an element of `summary.rows` and not a copy. The test
    // also has to come before the one of the kind below, which would give a closing row of kind
    // `Total` the plain style.
    if (&row == &summary.rows.back())
        return RowStyle::Total;
    return row.kod == ReportRowKind::Total ? RowStyle::Plain : RowStyle::Subtotal;
}

ReportTable shortTable(const Layout& layout, const LossSummary& summary, const QString& caption = {}) {
    ReportTable table = layout.table();
    table.caption = caption;
    // `{row}` makes an estimate with the side left at its default. The loop variable is a
    // reference because `styleOf` recognises the last row by its address.
    for (const Row& row : summary.rows)
        table.add(layout.cells({row}), styleOf(summary, row));
    return table;
}

/// A row with neither a supply nor a voltage, such as a total of nothing, is left out.
ReportTable fullTable(const Layout& layout, const LossSummary& summary) {
    ReportTable table = layout.table();
    for (const Row& row : summary.rows) {
        // Both have to be missing: a feeder with a voltage of 10 and no supply still gets its
        // three rows.
        if (row.enerp <= 0 && row.unom <= 0)
            continue;
        table.add(layout.cells({row}), styleOf(summary, row));
        table.add(layout.cells({row, Estimate::Minimum}), RowStyle::Minor);
        table.add(layout.cells({row, Estimate::Maximum}), RowStyle::Minor);
    }
    return table;
}

std::vector<ReportTable> tablesOf(const LossSummary& summary, LossLayout layout, bool pvel) {
    switch (layout) {
    case LossLayout::potres:
    case LossLayout::potsmall:
        // Only these two forms let the option `pvel` choose the base of the percentages; the
        // second table does not depend on it.
        return {shortTable(energyLayout(summary, pvel, false), summary),
                shortTable(stateLayout(summary), summary, "Характеристики и режим сети 6-20 кВ")};
    case LossLayout::potp:
        return {shortTable(withEquipment(powerLayout(summary)), summary)};
    default:
        // Covers `poteri` and `potery`, which differ only in the base of the percentages. The form
        // itself decides that here, and `pvel` has no effect.
        return {fullTable(energyLayout(summary, layout == LossLayout::potery, true), summary)};
    }
}

} // namespace

Report lossReport(const Context& context, const LossSummary& summary, LossLayout layout) {
    constexpr std::array names{"poteri", "potery", "potres", "potsmall", "potp"};
    const bool ofPower = layout == LossLayout::potp;
    // `names` is indexed by the value of the enum, so it must list the forms in the order of
    // `LossLayout`. `at` throws if a form is added there without a name here.
    Report report = objectReport(context, names.at(static_cast<std::size_t>(layout)),
                                 ofPower ? "Потери мощности в сетях 6-20 и 0,4 кВ"
                                         : "Потери электроэнергии в сетях 6-20 и 0,4 кВ",
                                 summary.object, summary.pname_mec);
    report.tables = tablesOf(summary, layout, context.options.pvel);
    // The footer gives amounts of energy in kWh, so the power form goes without it.
    if (!ofPower)
        report.footer = {"Отпуск в последовательные фидеры, тыс.кВтч: " + formatNumber(summary.ss_enerp, 1),
                         "Транзит по сети 6-20 кВ, тыс.кВтч: " + formatNumber(summary.ss_wstor, 1)};
    return report;
}

void previewLosses(Context& context, const LossSummary& summary, LossLayout layout) {
    // An empty summary is caught here, before any report is made, so the user gets a notice and
    // not a page of headings.
    if (summary.rows.empty())
        tellNothingToPrint(context.user);
    else
        context.user.preview(lossReport(context, summary, layout));
}

} // namespace tiz::tiz10
