/*
 * Builds two printed tables of the 0.4 kV lines from stored results and shows them in a preview.
 * For a district, DistrictSummary walks the centres, feeders and lines while it is constructed,
 * and sums each total afresh from the lines under its key, not from lower totals. For an
 * enterprise the sums come ready from enterpriseLineSums and only need laying out. Both tables
 * share the columns of withFigures and end in preview, which gives a notice instead of an empty
 * report.
 */
#include "tiz10/results/line_summaries.h"

#include "platform/base/numbers.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/low_voltage/line_totals.h"
#include "tiz10/calc/reports/line_report.h"
#include "tiz10/calc/reports/report_frame.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {
namespace {

using Lines = std::vector<Line04>;
using Layout = ReportLayout<Line04>;

constexpr int labelWidth = 30; // characters

// A sum needs both lines and supply to count as calculated; without supply a loss percentage has
// no meaning.
bool isCalculated(const Line04& sum) {
    return sum.w_ras > 0 && sum.kol_vo > 0;
}

/// Empty in a total.
QString kindName(const Line04& line) {
    // QStringList::value gives an empty string for an index outside the list, so a kind that is
    // not among the four leaves the cell empty.
    return QStringList{"ВЛ 380 В", "КЛ 380 В", "ВЛ 220 В", "КЛ 220 В"}.value(line.tip_lin -
                                                                             LineKind::Overhead380);
}

Layout withFigures(Layout layout) {
    layout.add({}, {{"Число линий", &Line04::kol_vo}, {"Сечение, мм²", &Line04::f_faz, 1}});
    return addLengths(layout)
        .add("Нагрузка", {{"доля бытовой", &Line04::d_rasp, 2},
                          {"коэф. заполн.", &Line04::k_zap, 2},
                          {"tg φ", &Line04::tg, 2},
                          {"плотность тока, А/мм²", &Line04::i_s, 2}})
        .add({}, {{"Отпуск, тыс.кВтч", &Line04::w_ras, 3}})
        .add("Потери электроэнергии",
             {{"всего, тыс.кВтч", &Line04::dw, 3},
              {"в 3-фазной части", &Line04::dw3, 3},
              {"% отпуска", [](const Line04& line) { return percent(line.dw, line.w_ras); }, 2}});
}

/// Unlike the enterprise's, the district's totals weight the cross-section by the number of lines.
Line04 districtSum(const QString& label, Lines lines, const LineFilter& counts = {}) {
    // The lines came by value, so erasing here leaves the caller's list whole. An empty filter
    // keeps them all.
    if (counts)
        std::erase_if(lines, std::not_fn(counts));
    double crossSections = 0;
    for (const Line04& line : lines)
        crossSections += line.f_faz * line.kol_vo;
    Line04 sum = sumOfLines(label.left(labelWidth), lines);
    // Replaces the cross-section that sumOfLines left. A record of 2 lines at 35 mm² and one of 1
    // line at 50 mm² give (70 + 50) / 3 = 40 mm².
    sum.f_faz = ratio(crossSections, sum.kol_vo);
    return sum;
}

Line04 ownLinesSum(const Lines& lines) {
    return districtSum("В т.ч. без абон. линий", lines, isOwnLine);
}

// For a feeder that is not calculated: the other figures stay as in a new Line04, so no partial
// losses get into its row.
Line04 lengthsAndCountOf(const Line04& sum) {
    Line04 bare;
    bare.nazv = sum.nazv;
    bare.kol_vo = sum.kol_vo;
    bare.dlina = sum.dlina;
    bare.dlina3f = sum.dlina3f;
    bare.dlina1f = sum.dlina1f;
    return bare;
}

class DistrictSummary {
public:
    DistrictSummary(const Tables& tables, const KeyChain& district) : tables_(tables) {
        for (const RowId id : tables.zentr.under(district))
            addCentre(tables.zentr[id]);
        addTotals(linesOf(district));
    }

    const ReportTable& table() const { return table_; }

private:
    void addCentre(const Centre& centre) {
        const RowIds feeders = tables_.fider.under(centre.centreKey());
        if (!feeders.empty())
            table_.addLine("ЦП " + centre.name);
        for (const RowId id : feeders)
            addFeeder(tables_.fider[id]);

        // Unlike a feeder, a centre that is not calculated gets no total row at all.
        const Lines lines = linesOf(centre.centreKey());
        if (const Line04 sum = districtSum("Всего по ЦП " + centre.name, lines); isCalculated(sum))
            addSubtotal(sum, lines);
    }

    void addFeeder(const Feeder& feeder) {
        const Lines lines = linesOf(feeder.feederKey());
        for (const Line04& line : lines)
            add(line, RowStyle::Plain);
        if (const Line04 sum = districtSum("Всего по " + feeder.name, lines); isCalculated(sum))
            addSubtotal(sum, lines);
        else
            add(lengthsAndCountOf(sum), RowStyle::Subtotal);
    }

    /// With its part without subscribers' lines, if that is not the whole of it.
    void addSubtotal(const Line04& sum, const Lines& lines) {
        add(sum, RowStyle::Subtotal);
        // Count and supply decide whether the part differs: 10 lines with 2 of subscribers among
        // them give a second row for 8, while a feeder without subscribers' lines gets none.
        if (const Line04 own = ownLinesSum(lines); own.kol_vo != sum.kol_vo || own.w_ras != sum.w_ras)
            addIfCalculated(own, RowStyle::Minor);
    }

    void addTotals(Lines lines) {
        // Summed before the erasure below, so the cable row also counts cables whose nzp is zero
        // or less. The district total and its part without subscribers' lines leave such lines
        // out.
        const Line04 cables = districtSum("В т.ч. для кабельных линий", lines, isCable);
        std::erase_if(lines, [](const Line04& line) { return line.nzp <= 0; });
        addIfCalculated(districtSum("Всего по РЭС", lines), RowStyle::Total);
        addIfCalculated(ownLinesSum(lines), RowStyle::Minor);
        addIfCalculated(cables, RowStyle::Minor);
    }

    void addIfCalculated(const Line04& sum, RowStyle style) {
        if (isCalculated(sum))
            add(sum, style);
    }

    void add(const Line04& row, RowStyle style) { table_.add(layout_.cells(row), style); }
    Lines linesOf(const KeyChain& key) const { return tables_.fid04.rows(tables_.fid04.under(key)); }

    const Tables& tables_;
    // Must stay declared before table_, which is built from it. Both are ready before the
    // constructor's body adds the first row.
    const Layout layout_ = withFigures({{"Линия", &Line04::nazv}, {"Тип", kindName}});
    ReportTable table_ = layout_.table();
};

ReportTable enterpriseTable(const EnterpriseLineSums& sums) {
    const Layout layout = withFigures({{"РЭС", [](const Line04& sum) { return sum.nazv.left(labelWidth); }}});
    ReportTable table = layout.table();
    for (const Line04& district : sums.districts) {
        if (district.w_ras > 0)
            table.add(layout.cells(district));
    }
    if (sums.total.w_ras > 0)
        table.add(layout.cells(sums.total), RowStyle::Total);
    // The parts must have a line count as well as supply; the districts and the total above are
    // tested on supply alone.
    for (const Line04& part : {sums.ownLines, sums.cables}) {
        if (isCalculated(part))
            table.add(layout.cells(part), RowStyle::Minor);
    }
    return table;
}

void preview(Context& context, const QString& layout, const KeyChain& object, const ReportTable& table) {
    if (table.rows.empty())
        return context.user.notice("Нет информации для расчета", 3);
    Report report = objectReport(context, layout, "Потери электроэнергии в сетях 0,4 кВ",
                                 pathOf(context.tables, object), settingsPeriod(context).pname_mec);
    report.tables = {table};
    context.user.preview(report);
}

} // namespace

void previewDistrictLines(Context& context, const KeyChain& district) {
    preview(context, "pot04", district, DistrictSummary(context.tables, district).table());
}

void previewEnterpriseLines(Context& context, const KeyChain& enterprise) {
    preview(context, "pes04", enterprise, enterpriseTable(enterpriseLineSums(context.tables, enterprise)));
}

} // namespace tiz::tiz10
