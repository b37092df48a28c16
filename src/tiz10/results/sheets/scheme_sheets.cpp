/*
 * Turns the calculated sections of one network scheme into a formatted sheet, either for a feeder
 * or for a 0.4 kV line. In both cases the title comes first, then a table built from a list of
 * column descriptions, its rows, the ruling and the date. A feeder section is one row whose shared
 * columns change meaning between a line and a transformer, which colour and italics tell apart. A
 * section of a 0.4 kV line is first converted into WireRow values, since its phases and neutral
 * are kept side by side in one LineSection.
 */
#include "tiz10/results/sheets/scheme_sheets.h"

#include "platform/base/text.h"
#include "platform/workbook/sheet_table.h"
#include "tiz10/calc/low_voltage/phase_columns.h"
#include "tiz10/calc/transformer_taps.h"
#include "tiz10/results/sheets/sheet_parts.h"

#include <array>
#include <cmath>

namespace tiz::tiz10 {
namespace {

// The headings fill rows 3 to 6. The calls of down() and the heading addresses below repeat these
// rows as literals, so they have to change together with the two constants.
constexpr int headingRow = 3;
constexpr int firstRow = 7;

void writeSchemeTitle(Sheet& sheet, const QString& caption, const char* dateCell) {
    sheet.cell("A1").set(sheet.name()).bold();
    sheet.cell("A2").set(caption);
    sheet.cells("A1:A2").fontSize(titleFontSize);
    writeDate(sheet.cell(dateCell));
}

// A feeder.

using Section = FeederSection;

/// A column that shows one thing for a line and another for a transformer.
auto byKind(auto ofLine, auto ofTransformer) {
    // The two callables may return different types, such as a number and a text, so both results
    // are wrapped in CellValue to give the lambda a single return type.
    return [=](const Section& s) {
        return s.isTransformer() ? CellValue(std::invoke(ofTransformer, s))
                                 : CellValue(std::invoke(ofLine, s));
    };
}

// A line's cell gets a text of one blank here, not an empty CellValue.
auto ofTransformer(auto value) {
    return byKind([](const Section&) { return " "; }, value);
}

/// Losses less their part that does not depend on the load.
auto loadPart(double Section::*all, double Section::*constant) {
    // The first member includes the second, so a dw of 1000 with a dwx of 200 gives 800. The
    // feeder table then shows 800, 200 and the whole 1000 in separate columns.
    return [=](const Section& section) { return section.*all - section.*constant; };
}

QString switchingOf(const Section& section) {
    // podkn is tested first, so a section with both flags set shows only "Откл.НН".
    return section.podkn ? "Откл.НН" : section.podkt ? "Откл.ВН" : " ";
}

double tapOf(const Section& transformer) {
    return tapPercent(transformer.n_otv, transformer.k_otv == 1);
}

// Without a given load the cell stays empty, which keeps it distinct from a load of 0.
CellValue givenLoad(const Section& transformer) {
    return transformer.hasGivenLoad() ? CellValue(transformer.nagr) : CellValue();
}

// The column holds either an energy or a load factor, and bold type is what marks the load factor.
void markLoadFactor(const Section& section, SheetRange cell) {
    cell.bold(section.isTransformer() && section.tip_nagr == LoadKind::LoadFactor);
}

// The apparent power is divided by s_tran times k_zapol: 300 kW and 400 kvar make 500, and with an
// s_tran of 1000 and a k_zapol of 0.5 the result is 1.
double maximumLoading(const Section& transformer) {
    return roundTo(
        ratio(std::hypot(transformer.p_rab, transformer.q_rab), transformer.s_tran * transformer.k_zapol), 2);
}

/// Amperes, and in brackets the current density.
QString lineCurrent(const Section& line) {
    // For a line i_rab is a current density and s_tran its cross-section, so 0.8 A/mm2 and 95 mm2
    // give 76 A. For a transformer i_rab is a current and goes through lowVoltageCurrent instead.
    return formatFixed(line.i_rab * line.s_tran, 4) + " (" + formatFixed(line.i_rab, 5, 2) + ")";
}

auto lowVoltageCurrent(int puzp) {
    // The ratios are those of the high voltage to 0.4 kV: 6 / 0.4 = 15 and 10 / 0.4 = 25. Any
    // other class takes 50, which is 20 / 0.4. A current of 10 A at 10 kV thus becomes 250 A.
    const double turnsRatio = puzp == VoltageClass::Kv6 ? 15 : puzp == VoltageClass::Kv10 ? 25 : 50;
    return [=](const Section& transformer) { return roundTo(transformer.i_rab * turnsRatio, 0); };
}

std::vector<SheetColumn<Section>> feederColumns(int puzp) {
    using S = Section;
    // The columns run from A to AA in this order, and writeFeederSections addresses them by letter
    // for boxes, colours and alignment, so inserting one means shifting those addresses.
    return {
        {down(4, {"          Комментарий"}),
         [](const S& s) { return " " + s.name.trimmed() + " " + s.name1.trimmed(); }},
        {down(4, {"Начало"}), &S::nyzln},
        {down(4, {"Конец"}), &S::nyzlk},
        {down(4, {"  Элемент"}), &S::kodel},
        {down(3, {"  Балан-", "  совая", " принад-", "лежность"}),
         [](const S& s) { return s.kbal ? "Абонент" : "   ЭСО"; }},
        {down(3, {" Комму-", "  тация", "    РТ"}), switchingOf},

        {down(3, {"Длина,км", "", "Ответвл.", "тр-ра,%"}), byKind(&S::dl, tapOf), "0.000"},
        {down(3, {"Заданная", " энергия,", "тыс.кВтч", "/коэф.загр."}), ofTransformer(givenLoad), "0.000",
         markLoadFactor},
        {down(3, {"Пл.тока/", "Максим.", "загруз-", " ка.РТ"}), byKind(&S::i_rab, maximumLoading), "0.000"},
        {down(5, {"График"}), ofTransformer([](const S& s) { return s.ind_graf ? "Индив." : "Общий"; }),
         "0.000"},
        {down(4, {"Тан-", "генс", "\"Фи\""}), ofTransformer(&S::tg_tp), "0.00"},

        {down(3, {"    Мощность в", "   начале ветви:", "", "    кВт"}), &S::p_rab, "0.000"},
        {down(6, {"  квар"}), &S::q_rab, "0.000"},
        {down(3, {"Рабочее", " напря-", " жение,", "    кВ"}), &S::u_rab, "0.000"},
        {down(3, {" Потери", " напряж", " от ГУ,", "    %"}), &S::d_u, "0.000"},

        {down(4, {"   Нагрузочные", "", "   кВт"}), loadPart(&S::dp, &S::dpx), "0.000"},
        {down(3, {" Потери мощности", "", "", "  квар"}), loadPart(&S::dq, &S::dqx), "0.000"},
        {down(4, {" Холостого хода", "", "   кВт"}), &S::dpx, "0.000"},
        {down(6, {"  квар"}), &S::dqx, "0.000"},
        {down(4, {"   Нагрузочные", "", "  кВтч"}), loadPart(&S::dw, &S::dwx), "0"},
        {down(3, {"       Потери энергии", "", "", " кварч"}), loadPart(&S::dwq, &S::dwxq), "0"},
        {down(4, {" Холостого хода", "", "  кВтч"}), &S::dwx, "0"},
        {down(6, {" кварч"}), &S::dwxq, "0"},
        {down(4, {" Всего", "", "  кВтч"}), &S::dw, "0"},
        {down(3, {"Доля от", " общих", "потерь,", "   %"}), &S::dpo, "0.00"},

        {down(3, {"Ток в конце линии", "    / НН тр-ра", " Рабочий,", " А (А/мм2)"}),
         byKind(lineCurrent, lowVoltageCurrent(puzp))},
        {down(5, {"Ток КЗ,", "    А"}), &S::ikz_max},
    };
}

void markAsTransformers(SheetRange cells) {
    cells.colour(palette::blue).italic();
}

// A 0.4 kV line.

/// One of the five rows of a section.
struct WireRow {
    // The CellValue members are those that some of the five rows lack, and they stay empty there.
    // The double members hold a number in every row. The designated initialisers below must follow
    // the order of declaration.
    CellValue comment, label, node, mark, length, load, current;
    double active = 0, reactive = 0; ///< kW and kvar
    CellValue voltage, voltageLoss;
    double powerLosses = 0;  ///< kW
    double energyLosses = 0; ///< kWh
    CellValue share;
};

std::vector<SheetColumn<WireRow>> wireColumns() {
    return {
        {down(4, {"      Комментарий"}), &WireRow::comment},
        {down(3, {"Фаза"}), &WireRow::label},
        {down(4, {"Начало/", " конец"}), &WireRow::node, "0"},
        {down(3, {" Марка", "провода/", "нулевого", " провода"}), &WireRow::mark, "0"},
        {down(4, {" Длина", " линии,", "    м"}), &WireRow::length, "0"},
        {down(3, {"Заданная", " энергия,", "   кВтч", " (вес.к-т)"}), &WireRow::load, "0"},
        {down(3, {" Ток, А"}), &WireRow::current, "0.0"},
        {down(3, {"   Мощность в", " начале ветви", "", "   кВт"}), &WireRow::active, "0.00"},
        {down(6, {"  квар"}), &WireRow::reactive, "0.00"},
        {down(3, {"Рабочее", " напря-", " жение,", "     B"}), &WireRow::voltage, "0.0"},
        {down(4, {" напря-", " жения,", "    %"}), &WireRow::voltageLoss, "0.00"},
        {down(3, {"  Потери", "  мощ-", " ности,", "   кВт"}), &WireRow::powerLosses, "0.00"},
        {down(4, {"энергии,", "", "   кВтч"}), &WireRow::energyLosses, "0.00"},
        {down(4, {" доля,", "", "   %"}), &WireRow::share, "0.00"},
    };
}

/// The total of the phases. Its share of the line's losses covers the neutral too.
WireRow totalRow(const LineSection& s) {
    // The sums of the losses leave out dp_0 and dw_0, which appear only in the neutral's row.
    return {.label = "Всего",
            .length = s.dl,
            .active = s.p_raba + s.p_rabb + s.p_rabc,
            .reactive = s.q_raba + s.q_rabb + s.q_rabc,
            .powerLosses = s.dp_a + s.dp_b + s.dp_c,
            .energyLosses = roundTo(s.dw_a + s.dw_b + s.dw_c, 1),
            .share = s.dpo};
}

WireRow phaseRow(const char* label, const LineSection& section, const PhaseColumns& phase) {
    // At this rate 200 V is a loss of 10 % and 230 V one of -3.5 %. A voltage of 0 would come out
    // as a loss of 100 %, so it is shown as 0 instead.
    constexpr double percentPerVolt = 0.45;
    const double voltage = section.*phase.voltage;
    return {.label = label,
            .load = section.*phase.givenLoad,
            .current = roundTo(section.*phase.current, 2),
            .active = section.*phase.activeFlow,
            .reactive = section.*phase.reactiveFlow,
            .voltage = voltage,
            .voltageLoss = voltage > 0 ? roundTo(100 - percentPerVolt * voltage, 2) : 0,
            .powerLosses = section.*phase.powerLoss,
            .energyLosses = roundTo(section.*phase.energyLoss, 1)};
}

/// The rows of the phases also hold what belongs to the whole section.
std::array<WireRow, 3> phaseRows(const LineSection& s) {
    std::array rows{phaseRow(" \"A\"", s, phaseColumns[0]), phaseRow(" \"B\"", s, phaseColumns[1]),
                    phaseRow(" \"C\"", s, phaseColumns[2])};
    rows[0].comment = " " + s.name.trimmed();
    rows[0].mark = " " + s.kodel.trimmed();
    // The column has one cell per row, so the start node goes beside phase A and the end node
    // beside phase B, as its heading "Начало/ конец" says. Phase C has none.
    rows[0].node = s.nyzln;
    rows[1].node = s.nyzlk;
    return rows;
}

WireRow neutralRow(const LineSection& s) {
    return {.label = " \"0\"",
            .mark = " " + s.kodel0.trimmed(),
            .active = s.p_rab0,
            .reactive = s.q_rab0,
            .voltage = s.u_rab0,
            .powerLosses = s.dp_0,
            .energyLosses = s.dw_0};
}

} // namespace

void writeFeederSections(Sheet& sheet, const ObjectPath& feeder, int puzp,
                         const std::vector<FeederSection>& sections) {
    writeSchemeTitle(sheet, feeder.pnamefd(), "O2");
    SheetTable<Section> table(sheet, firstRow, feederColumns(puzp));
    // These heading cells carry the wording that applies to transformers, so they get the same
    // look as the transformer rows.
    for (const char* address : {"G4:K6", "H3", "Z4"})
        markAsTransformers(sheet.cells(address));
    table.ruleHeadings(headingRow, {"A3:K6", "N3:O6", "Y3:AA6", "L6:X6"},
                       {"L3:M5", "P3:S3", "P4:Q5", "R4:S5", "T4:U5", "V4:W5", "X4:X6"});

    for (const Section& section : sections) {
        const SheetRange cells = table.add(section);
        if (section.isTransformer())
            markAsTransformers(cells);
    }
    ruleColumns(table.body());
    table.body().columns("B", "C").centre();
    table.body().column("J").centre();
    table.body().column("Z").align(CellAlignment::Right);
    writeDate(sheet.cell(table.lastRow() + 2, "A"));
}

void writeLineSections(Sheet& sheet, const ObjectPath& line, const std::vector<LineSection>& sections) {
    writeSchemeTitle(sheet, line.pnamefd04(), "J1");
    SheetTable<WireRow> table(sheet, firstRow, wireColumns());
    table.ruleHeadings(headingRow, {"A3:G6", "H6:I6", "J4:N6"}, {"H3:I5", "K3:N3"});

    // The order of the adds is the order on the sheet. The line below the neutral is drawn before
    // the range is narrowed to B to N, so it also runs under the comment in column A, while the
    // fills leave that column out.
    for (const LineSection& section : sections) {
        table.add(totalRow(section)).columns("B", "N").fill({230, 250, 230});
        for (const WireRow& phase : phaseRows(section))
            table.add(phase);
        table.add(neutralRow(section)).lineBelow().columns("B", "N").fill(fills::grey(230));
    }
    ruleColumns(table.body());
    table.body().column("C").centre();
    writeDate(sheet.cell(table.lastRow() + 2, "A"));
}

} // namespace tiz::tiz10
