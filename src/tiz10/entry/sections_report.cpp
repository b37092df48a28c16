/*
 * Turns the sections of a feeder or of a 0.4 kV line into a printable table and previews it with a
 * closing total. A layout for each kind of scheme maps the section's fields to columns, and both
 * tables then go through the same `preview()`, which counts the rows, adds up the lengths and
 * wraps the result in a report. That shared step finds its columns by position, so the two layouts
 * have to agree on where the first comment and the length stand.
 */
#include "tiz10/entry/sections_report.h"

#include "platform/report/report_layout.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/reports/report_frame.h"
#include "tiz10/calc/transformer_taps.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {
namespace {

// Positions counted from 0 in both layouts: the first comment is the third column and the length
// the sixth. Adding or moving a column before them in either layout means changing these, or the
// total lands in the wrong column.
constexpr std::size_t commentColumn = 2;
constexpr std::size_t lengthColumn = 5;

ReportCell lengthOf(const FeederSection& section) {
    // A transformer gets an empty cell instead of 0, which the total counts as nothing.
    return section.isTransformer() ? ReportCell() : section.dl;
}

/// The tap setting in percent, a number like the other columns of the row.
ReportCell tapOf(const FeederSection& section) {
    return section.isTransformer() ? tapPercent(validTap(section.n_otv), false) : ReportCell();
}

/// The load of the transformers that have it given in this way.
auto givenLoad(int kind) {
    // `nagr` means different things depending on `tip_nagr`, so the layout uses this once for each
    // meaning and a transformer fills at most one of the two columns. A proportional load leaves
    // both empty. `kind` is captured by value because the returned function is used after this
    // call has ended.
    return [kind](const FeederSection& section) {
        return section.isTransformer() && section.tip_nagr == kind ? section.nagr : ReportCell();
    };
}

// For a transformer `podkt` and `podkn` are its two sides, so both set give "откл. по ВН, откл. по
// НН". For a line only `podkt` counts and gives "откл.".
QString remarksOn(const FeederSection& section) {
    QStringList remarks;
    if (section.podkt)
        remarks << (section.isTransformer() ? "откл. по ВН" : "откл.");
    if (section.podkn && section.isTransformer())
        remarks << "откл. по НН";
    if (section.kbal)
        remarks << "потребителя";
    return remarks.join(", ");
}

ReportLayout<FeederSection> feederLayout() {
    using Section = FeederSection;
    // The last string of a column is the heading it shares with its neighbours. Length is in
    // kilometres here and in metres in the line layout, and the total takes the unit of its own
    // table.
    ReportLayout<Section> layout{{"начало", &Section::nyzln, 0, "Узлы"},
                                 {"конец", &Section::nyzlk, 0, "Узлы"},
                                 {"Комментарий-1", &Section::name},
                                 {"Комментарий-2", &Section::name1},
                                 {"Марка", &Section::kodel},
                                 {"Длина, км", lengthOf, 3}};
    return layout
        .add("Трансформатор", {{"ответвление, %", tapOf, 1},
                               {"энергия, тыс.кВт·ч", givenLoad(LoadKind::Energy), 3},
                               {"загрузка, о.е.", givenLoad(LoadKind::LoadFactor), 2}})
        .add("Максимум нагрузки",
             {{"P, кВт", &Section::p_rab, 1}, {"Q, квар", &Section::q_rab, 1}, {"U, кВ", &Section::u_rab, 3}})
        .add({}, {{"Примечание", remarksOn}});
}

ReportLayout<LineSection> lineLayout() {
    using Section = LineSection;
    // Any load kind other than energy is shown as a weight.
    const auto unit = [](const Section& row) {
        return row.tip_nagr == PhaseLoadKind::Energy ? "кВт·ч" : "вес";
    };
    ReportLayout<Section> layout{{"начало", &Section::nyzln, 0, "Узлы"},
                                 {"конец", &Section::nyzlk, 0, "Узлы"},
                                 {"Комментарий", &Section::name},
                                 {"фазного", &Section::kodel, 0, "Марка провода"},
                                 {"нулевого", &Section::kodel0, 0, "Марка провода"},
                                 {"Длина, м", &Section::dl, 1}};
    return layout
        .add("Заданная нагрузка",
             {{"вид", unit}, {"А", &Section::nagra, 1}, {"В", &Section::nagrb, 1}, {"С", &Section::nagrc, 1}})
        .add("Ток, А", {{"А", &Section::i_raba, 1}, {"В", &Section::i_rabb, 1}, {"С", &Section::i_rabc, 1}})
        .add("Напряжение, В",
             {{"А", &Section::u_raba, 1}, {"В", &Section::u_rabb, 1}, {"С", &Section::u_rabc, 1}})
        .add({}, {{"Примечание", [](const Section& row) { return row.podkt ? "откл." : ""; }}});
}

/// Closes the table of sections with their number and length, and previews it.
void preview(Context& context, const QString& layout, const QString& title, const ObjectPath& owner,
             ReportTable table) {
    // Has to come before the total is added, since that row would make an empty table look filled.
    if (table.rows.empty())
        return tellNothingToPrint(context.user);
    double length = 0;
    // Reads the numbers back from the finished cells, which lets one function serve both section
    // types; a cell without a number adds 0.
    for (const ReportRow& row : table.rows)
        length += row.cells[lengthColumn].number.value_or(0);
    // One cell for each column, so that the total lines up with the rows above; those not set
    // below stay blank.
    std::vector<ReportCell> total(table.columns.size());
    // The count is taken before the total row joins the table and so covers the sections only.
    total[commentColumn] = QString("Всего участков: %1").arg(table.rows.size());
    total[lengthColumn] = length;
    table.add(total, RowStyle::Total);

    Report report = objectReport(context, layout, title, owner, settingsPeriod(context).pname_mec);
    report.tables = {std::move(table)};
    report.footer = {"Параметры режима приведены по последнему расчету потерь."};
    context.user.preview(report);
}

} // namespace

// Ordered by tap position: position 1 is the first entry, "+5%", position 3 is "0" and position 5
// is "-5%".
QStringList tapNames() {
    return {"+5%", "+2.5%", "0", "-2.5%", "-5%"};
}

void previewSections(Context& context, const ObjectPath& feeder, const std::vector<FeederSection>& sections) {
    preview(context, "uch_fid", "Информация об участках фидера", feeder, feederLayout().table(sections));
}

void previewSections(Context& context, const ObjectPath& line, const std::vector<LineSection>& sections) {
    preview(context, "uch_04", "Информация об участках линии 0,4 кВ", line, lineLayout().table(sections));
}

} // namespace tiz::tiz10
