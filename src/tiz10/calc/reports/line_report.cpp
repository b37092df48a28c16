/*
 * Builds the printed table of a feeder's 0.4 kV lines. One layout of columns serves single lines
 * and sums alike, because a sum is itself a `Line04` whose key `npp` is 0; cells that make no
 * sense for a sum test that key and stay empty. The lines are read once, grouped by substation and
 * printed group by group, and the subtotal of the last group is dropped where it would only repeat
 * the feeder's total.
 */
#include "tiz10/calc/reports/line_report.h"

#include "platform/base/numbers.h"
#include "platform/report/report_layout.h"
#include "tiz10/calc/low_voltage/line_totals.h"
#include "tiz10/calc/message_log.h"
#include "tiz10/calc/reports/report_frame.h"
#include "tiz10/core/context.h"

#include <map>

namespace tiz::tiz10 {
namespace {

// Relies on the order of `LineMethod`: `VoltageDrop` and whatever follows it stay out of the sums,
// so a new method has to be placed with that in mind.
bool entersTotals(const Line04& line) {
    return line.n_sx < LineMethod::VoltageDrop;
}

/// A figure that means nothing in a total, whose key is 0.
template <class Value>
auto ofLineOnly(Value value) {
    // `std::invoke` lets one wrapper take a pointer to member as well as a function such as
    // `methodName`.
    return [value](const Line04& line) {
        return line.npp == 0 ? ReportCell() : ReportCell(std::invoke(value, line));
    };
}

/// A line, or a total over lines, whose losses lack those of a line that could not be calculated says so.
QString nameOf(const Line04& line) {
    return line.kod_ur == ResultCode::Failed ? line.nazv.trimmed() + " (Ошибка расчета)" : line.nazv;
}

const char* methodName(const Line04& line) {
    switch (line.n_sx) {
    case LineMethod::Scheme:
        return "по схеме";
    case LineMethod::VoltageDrop:
        return "по потере напряжения";
    default:
        return "обобщенный";
    }
}

ReportLayout<Line04> lineLayout() {
    ReportLayout<Line04> layout{{"ТП", ofLineOnly(&Line04::nyzlk)},
                                {"Линия", nameOf},
                                {"Метод расчета", ofLineOnly(methodName)},
                                {"Число линий", &Line04::kol_vo},
                                {"Сечение, мм²", ofLineOnly(&Line04::f_faz)}};
    return addLengths(layout)
        .add({}, {{"Отпуск, тыс.кВтч", &Line04::w_ras, 3}})
        .add("Потери электроэнергии",
             {{"всего, тыс.кВтч", &Line04::dw, 3},
              {"± тыс.кВтч", &Line04::dw1, 2},
              {"в 3-фазной части", &Line04::dw3, 3},
              {"% отпуска", [](const Line04& line) { return percent(line.dw, line.w_ras); }, 2}})
        .add({}, {{"Плотность тока, А/мм²", ofLineOnly(&Line04::i_s), 1},
                  {"Потери напряжения, %", ofLineOnly(&Line04::d_u04), 1}});
}

} // namespace

ReportLayout<Line04>& addLengths(ReportLayout<Line04>& layout) {
    return layout.add("Длина, км", {{"магистраль", &Line04::dlina, 3},
                                    {"3-фазные отпайки", &Line04::dlina3f, 3},
                                    {"1-фазные отпайки", &Line04::dlina1f, 3}});
}

Report lineReport(const Context& context, const KeyChain& feeder, const QString& period) {
    const std::vector<Line04> lines = context.tables.fid04.rows(context.tables.fid04.under(feeder));
    // The map puts the substations in ascending order of node number, while the lines of one node
    // keep the order in which they were read.
    std::map<int, std::vector<Line04>> bySubstation;
    for (const Line04& line : lines)
        bySubstation[line.nyzlk].push_back(line);

    const Line04 total = sumOfLines("Всего по фидеру", lines, entersTotals);
    // Two sums count as the same when supply and number of lines agree; the losses are not
    // compared.
    const auto differsFromTotal = [&](const Line04& sum) {
        return sum.w_ras != total.w_ras || sum.kol_vo != total.kol_vo;
    };
    const ReportLayout<Line04> layout = lineLayout();
    ReportTable table = layout.table();
    for (const auto& [node, own] : bySubstation) {
        for (const Line04& line : own)
            table.add(layout.cells(line));
        const bool isLast = node == bySubstation.rbegin()->first;
        const Line04 subtotal = sumOfLines(
            node == 0 && !isLast ? "Всего по ТП" : "Всего по ТП " + nodeText(node), own, entersTotals);
        // Each substation but the last gets its subtotal. With a single substation of 5 lines and
        // a supply of 100, subtotal and total agree, so only the total is printed.
        if (!isLast || differsFromTotal(subtotal))
            table.add(layout.cells(subtotal), RowStyle::Subtotal);
    }
    table.add(layout.cells(total), RowStyle::Total);
    // The filter repeats `entersTotals` because the total applies it too; without it a line
    // calculated from a voltage drop could make the sums differ even where `isOwnLine` holds for
    // all lines.
    const Line04 ownLines =
        sumOfLines("Без абон. линий", lines, [](const Line04& l) { return entersTotals(l) && isOwnLine(l); });
    if (differsFromTotal(ownLines))
        table.add(layout.cells(ownLines), RowStyle::Subtotal);

    Report report = objectReport(context, "fid04", "Потери электроэнергии в линиях 0,4 кВ",
                                 pathOf(context.tables, feeder), period);
    report.tables = {table};
    return report;
}

} // namespace tiz::tiz10
