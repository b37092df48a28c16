/*
 * Writes three sheets about 0.4 kV lines: their structure, their losses by centre and feeder, and
 * an enterprise summary. The first two share lineListing() and go through ListingWriter, which
 * adds headers, totals and shares; the summary has one flat row for each entry of
 * enterpriseLineSummary() and uses a plain SheetTable. Each sheet writes its title first, then
 * stops with a notice if there are no lines. Loss percentages come from percentOfSupply()
 * throughout, so rows and totals treat the sign of the supply alike. Heading rules and cleared
 * cells use fixed column letters that follow the order of the column lists.
 */
#include "tiz10/results/sheets/low_voltage_sheets.h"

#include "tiz10/calc/low_voltage/line_totals.h"
#include "tiz10/core/context.h"
#include "tiz10/results/sheets/listings/listing_writer.h"

#include <cmath>

namespace tiz::tiz10 {
namespace {

using Column = ListingColumn<Line04>;
using LineTotal = Total<Line04>;

constexpr const char* lossesTitle = "Потери по линиям 0,4 кВ ";
constexpr Rgb subscriberFill = fills::grey(220);

const auto lineName = indented(" ", &Line04::nazv);
// The negation of isOwnLine, so every line counts either as own or as a subscriber's, with no
// third case.
const auto isSubscribers = std::not_fn(isOwnLine);

QString lineOwner(const Line04& line) {
    return ownerText(isSubscribers(line));
}

QString kindText(const Line04& line) {
    // The list is indexed by the distance from Overhead380, so the four kinds must have
    // consecutive values in this order: distance 0 gives the first text and 3 the last.
    // QStringList::value() returns the space for an index outside the list, negative ones
    // included.
    return QStringList{"Возд-380", "Каб-380", "Возд-220", "Каб-220"}.value(
        line.tip_lin - LineKind::Overhead380, " ");
}

double singlePhaseLosses(const Line04& line) {
    return line.dw - line.dw3;
}

/// A line that feeds energy back has a negative supply.
double percentOfSupply(double losses, double supply) {
    // The absolute value keeps the sign of the losses: losses of 5 on a supply of -200 give 2.5,
    // not -2.5.
    return roundTo(percent(losses, std::abs(supply)), 2);
}

auto percentOf(auto losses) {
    // std::invoke lets the losses be either a member pointer, such as dw, or a function, such as
    // singlePhaseLosses.
    return [=](const Line04& line) { return percentOfSupply(std::invoke(losses, line), line.w_ras); };
}

Column percentColumn(std::vector<HeadingCell> heading, auto losses) {
    // A total divides summed losses by summed supply instead of adding or averaging the
    // percentages. Losses of 10 on 100 and 10 on 900 are 10 % and 1.11 % in their rows, but 20 on
    // 1000, or 2 %, in the total.
    return {
        std::move(heading), percentOf(losses),
        [=](const LineTotal& total) { return percentOfSupply(total.sum(losses), total.sum(&Line04::w_ras)); },
        "0.00"};
}

/// The cross-section of the main lines, weighted by their lengths.
CellValue meanCrossSection(const LineTotal& total) {
    // Length and weighted sum leave out the same elements, or the mean would be distorted. For 2
    // km of 50 mm2 and 1 km of 35 mm2 it is (100 + 35) / 3 = 45.
    const double length = total.sumWithoutVariants(&Line04::dlina);
    const double weighted =
        total.sumWithoutVariants([](const Line04& line) { return line.dlina * line.f_faz; });
    // With no length to weigh by, the cell stays empty instead of dividing by zero.
    return length == 0 ? CellValue() : CellValue(weighted / length);
}

std::vector<Column> structureColumns() {
    // Ten columns, A to J. The first shows the line's stored npp, not the running number that the
    // writer counts for each feeder. The nominal voltage relies on both 380 V kinds having values
    // below Overhead220.
    return {
        {down(3, {" № пп "}), &Line04::npp},
        {down(3, {"     Наименование ЦП,", "  питающего фидера 6кВ,", "       ТП 6/0,4 кВ"}), lineName},
        {down(3, {"Балансовая", "  принад-", " лежность"}), lineOwner},
        summedWithoutVariants<Line04>(down(3, {"Кол-во", "линий"}), &Line04::kol_vo),
        summedWithoutVariants<Line04>(down(3, {"          Магистраль", " Длина,", "    км"}), &Line04::dlina,
                                      "0.00"),
        {down(4, {" Марка"}), [](const Line04& line) { return isCable(line) ? "  КЛ" : "  ВЛ"; }},
        {down(4, {"Сечение", "ГУ, мм2"}), &Line04::f_faz, meanCrossSection, "0.00"},
        summedWithoutVariants<Line04>(down(3, {" Длина ответвлений, км", " 3-х и 2-х", "  фазных"}),
                                      &Line04::dlina3f, "0.00"),
        summedWithoutVariants<Line04>(down(4, {" 1-фазных"}), &Line04::dlina1f, "0.00"),
        {down(3, {"Uном,В"}),
         [](const Line04& line) { return line.tip_lin < LineKind::Overhead220 ? 380 : 220; }},
    };
}

std::vector<Column> lossColumns() {
    // Twenty-three columns, A to W, with headings in rows 3 to 7, so five pieces starting in row 3
    // just fit. Titles over several columns are placed in a column inside their group, and empty
    // pieces skip rows: the title of the losses sits in row 3 of Q, above the single-phase heading
    // in row 6. Columns with {} in place of a total leave their cell in the total rows unfilled,
    // as densities and coefficients do not add up.
    return {
        {down(4, {"          Наименование"}), lineName},
        {down(3, {"   Тип", "  линий"}), kindText},
        {down(3, {" Балан-", " совая", " принад-", "лежность"}), lineOwner},
        summedWithoutVariants<Line04>(down(3, {"Число", "линий"}), &Line04::kol_vo),
        summedWithoutVariants<Line04>(down(3, {"   Суммарная длина,км", "", " Магис-", " трали"}),
                                      &Line04::dlina, "0.000"),
        summedWithoutVariants<Line04>(down(5, {"3-фазных", " ответвл."}), &Line04::dlina3f, "0.000"),
        summedWithoutVariants<Line04>(down(5, {"1-фазных", " ответвл."}), &Line04::dlina1f, "0.000"),

        {down(3, {" Сечение", "головного", " участка", "   мм2"}), &Line04::f_faz, {}, "0.00"},
        {down(3, {"Доля энергии,", "потребленная", "на расстоянии", " 1-2 пролетов"}),
         &Line04::d_n,
         {},
         "0.00"},
        {down(3, {"  Доля ", "населения"}), &Line04::d_rasp, {}, "0.00"},
        {down(3, {"  Коэф-", " фициент", " запол-", " нения", "графика"}), &Line04::k_zap, {}, "0.00"},
        {down(3, {" Коэф-", "фициент", "  реак-", " тивной", "нагрузки"}), &Line04::tg, {}, "0.00"},
        summed<Line04>(down(3, {"Отпуск", "электро-", "энергии,", "тыс.кВтч"}), &Line04::w_ras, "0.000"),
        {down(3, {" Плот-", " ность", " тока,", " А/мм2"}), &Line04::i_s, {}, "0.0"},

        summed<Line04>(down(5, {"   Всего"}), &Line04::dw, "0.000"),
        summed<Line04>(down(4, {"тыс. кВтч", "   в том числе", "3-фазные"}), &Line04::dw3, "0.000"),
        summed<Line04>(down(3, {"Потери электроэнергии", "", "", "1-фазные"}), singlePhaseLosses, "0.000"),
        percentColumn(down(5, {"   Всего"}), &Line04::dw),
        percentColumn(down(4, {"   %", "  в том числе", "3-фазные"}), &Line04::dw3),
        percentColumn(down(6, {"1-фазные"}), singlePhaseLosses),

        {down(3, {"        Отклонение", "      напряжения, %", " Шины", "   ТП"}), &Line04::d_uf, {}, "0.00"},
        {down(5, {"Потери", " в сети"}), &Line04::d_u04, {}, "0.00"},
        {down(5, {"  Уда-", "ленная", " точка"}),
         [](const Line04& line) { return line.d_uf - line.d_u04; },
         {},
         "0.00"},
    };
}

std::vector<SheetColumn<Line04>> districtColumns() {
    // Thirteen columns, A to M, with headings in rows 3 to 6. There are no total functions, since
    // the summary is written without total rows.
    return {
        {down(4, {"Наименование"}), lineName},
        {down(3, {"Число", "линий"}), &Line04::kol_vo},
        {down(5, {"Магис-", "трали"}), &Line04::dlina, "0.00"},
        {down(3, {"Суммарная длина,км", "", "3-фазных", "ответвл."}), &Line04::dlina3f, "0.00"},
        {down(5, {"1-фазных", "ответвл."}), &Line04::dlina1f, "0.00"},
        {down(3, {"Отпуск", "электро-", "энергии,", "тыс.кВтч"}), &Line04::w_ras, "0.000"},
        {down(3, {"Плот-", "ность", "тока,", "А/мм2"}), &Line04::i_s, "0.00"},
        {down(5, {"Всего"}), &Line04::dw, "0.000"},
        {down(4, {"тыс. кВтч", "в т.ч.", "3-фазные"}), &Line04::dw3, "0.000"},
        {down(3, {"  Потери электроэнергии", "", "в т.ч.", "1-фазные"}), singlePhaseLosses, "0.000"},
        {down(5, {"Всего"}), percentOf(&Line04::dw), "0.00"},
        {down(4, {"%", "в т.ч.", "3-фазные"}), percentOf(&Line04::dw3), "0.00"},
        {down(5, {"в т.ч.", "1-фазные"}), percentOf(singlePhaseLosses), "0.00"},
    };
}

/// Subscribers' lines have no lengths and no losses: the row shows their number and their supply alone.
Share<Line04> subscribersShare() {
    return {" В т.ч. на балансе абонента ", isSubscribers,
            [](const LineTotal& total) {
                // Counts lines outside feeder variants, so subscribers' lines found in variants
                // alone do not bring up the row.
                return total.part(isSubscribers).sumWithoutVariants(&Line04::kol_vo) > 0;
            },
            [](SheetRange row) {
                // The sums are already in the row and are emptied here. E to G are the lengths and
                // O to T the losses in kWh and per cent in lossColumns(); the number in D and the
                // supply in M remain.
                row.fill(subscriberFill);
                row.columns("E", "G").set({});
                row.columns("O", "T").set({});
            }};
}

void markLine(const Line04& line, SheetRange row) {
    if (isSubscribers(line))
        row.fill(subscriberFill);
    // Both bounds are inclusive: a kind equal to Overhead380 or to cableSummaryKind keeps the
    // plain style, and kinds beyond either end are set off in bold with a line below.
    if (line.tip_lin < LineKind::Overhead380 || line.tip_lin > cableSummaryKind)
        row.bold().lineBelow();
}

Listing<Line04> lineListing(const Tables& tables, const ObjectPath& object) {
    Listing<Line04> listing;
    listing.centres = tables.zentr.rows(tables.zentr.under(object.key));
    // For a single centre the centre's own total already covers the whole listing.
    listing.withDistrictTotal = object.purov() == Level::District;
    // The tables are captured by reference and read while the writer runs, so they must outlive
    // the listing.
    listing.elementsOf = [&tables](const Feeder& feeder) {
        return tables.fid04.rows(tables.fid04.under(feeder.feederKey()));
    };
    listing.boldFeederTotals = false;
    listing.variantNote = lengthsWithoutVariants;
    return listing;
}

void writeNoLines(Sheet& sheet) {
    writeNotice(sheet, " Нет линий напряжением 0,4 кВ");
    writeDate(sheet.cell(noticeRow + 2, "A"));
}

} // namespace

void pl04(Sheet& sheet, const Context& context, const ObjectPath& district) {
    writeTitle(sheet, "Информация по линиям 0,4 кВ ", context, district);
    if (context.tables.fid04.under(district.key).empty())
        return writeNoLines(sheet);

    Listing<Line04> listing = lineListing(context.tables, district);
    listing.columns = structureColumns();
    listing.remarkColumn = "C";
    ListingWriter writer(sheet, context.tables, std::move(listing));
    writer.table().ruleHeadings(3, {"A3:D5", "E4:J5"}, {"E3:G3", "H3:I3"}, 2);
    writer.write(district.pcres());
}

void xpot04(Sheet& sheet, const Context& context, const ObjectPath& object) {
    writeTitle(sheet, lossesTitle, context, object);
    // The test covers the whole district even when the object is one centre, so a centre without
    // lines in a district that has some still gets its headings and totals.
    if (context.tables.fid04.under(object.districtKey()).empty())
        return writeNoLines(sheet);

    sheet.cell("A2").set(object.pnamefd());
    Listing<Line04> listing = lineListing(context.tables, object);
    // Moves the first row of the table to 8, below the five rows of headings.
    listing.lastHeadingRow = 7;
    listing.columns = lossColumns();
    // This sheet has no number column, so the names, and with them the labels of headers and
    // totals, stand in A.
    listing.labelColumn = "A";
    listing.remarkColumn = "B";
    listing.shares = {subscribersShare()};
    listing.markElement = markLine;
    ListingWriter writer(sheet, context.tables, std::move(listing));
    writer.table().ruleHeadings(3, {"A3:D7", "E5:G7", "H3:N7", "O6:T7", "U5:W7"},
                                {"E3:G4", "O4:Q4", "R4:T4", "P5:Q5", "S5:T5", "U3:W4"});
    writer.write(object.pcres());
}

void pot04(Sheet& sheet, const Context& context, const ObjectPath& enterprise) {
    writeTitle(sheet, lossesTitle, context, enterprise);
    sheet.cells("A1:M2").fontSize(titleFontSize);
    // Each summary row is itself a Line04, which lets the column functions for single lines serve
    // here unchanged.
    const std::vector<Line04> rows = enterpriseLineSummary(context.tables, enterprise.key);
    if (rows.empty())
        return writeNoLines(sheet);

    sheet.cell("A2").set(enterprise.pnamefd());
    // Rows start at 7, right below the last heading row.
    SheetTable<Line04> table(sheet, 7, districtColumns());
    table.rows(4, 6).centre();
    // Row 3 is centred just where a heading belongs to a single column; the titles of the groups,
    // in D3 and J3, keep their own placement.
    for (const char* address : {"B3", "F3:G3"})
        sheet.cells(address).centre();
    table.ruleHeadings(3, {"A3:B6", "C5:M6", "F3:G6"}, {"C3:E4", "H4:J4", "K4:M4"});
    for (const Line04& row : rows)
        table.add(row);
    // Done after the rows are added, so that the body has its full height.
    ruleColumns(table.body());
    writeDate(sheet.cell(table.lastRow() + 2, "A"));
}

} // namespace tiz::tiz10
