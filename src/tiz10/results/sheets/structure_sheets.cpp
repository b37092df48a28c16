/*
 * Writes two sheets from the tables in the context: a tree from an enterprise down to its 0.4 kV
 * lines, and a flat list of one supply centre's feeders. A column pairs its heading with a source
 * of its value, so adding a row is enough to fill the cells. The tree's helpers call each other
 * level by level and add a parent's row before those of its children, so the order of calls is the
 * hierarchy that the reader sees. Borders, centring and the closing date depend on how far the
 * rows reach and come after the last one.
 */
#include "tiz10/results/sheets/structure_sheets.h"

#include "platform/base/text.h"
#include "platform/workbook/sheet_table.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/numerics/phasor.h"
#include "tiz10/calc/totals/reported_feeder.h"
#include "tiz10/core/context.h"
#include "tiz10/results/sheets/sheet_parts.h"

namespace tiz::tiz10 {
namespace {

/// A row of the tree. Each level fills its own columns.
struct TreeRow {
    // On a feeder's row `line` holds the feeder's state instead of the name of a line.
    CellValue object, feeder, line;
    CellValue length;       ///< km
    CellValue transformers; ///< their number
    CellValue rating;       ///< MVA
    CellValue supply;       ///< thousand kWh
};

// The days of disconnection show only for a feeder with `v_fid` unset and `podkl` above zero;
// otherwise the general remark takes their place.
QString stateOf(const Feeder& feeder) {
    return !feeder.v_fid && feeder.podkl > 0 ? " Отключен " + formatNumber(feeder.podkl, 1) + " дней"
                                             : feederRemark(feeder);
}

void addFeederBranch(SheetTable<TreeRow>& table, const Context& context, const Feeder& feeder) {
    TreeRow row{.feeder = " " + feeder.name.trimmed(),
                .line = stateOf(feeder),
                .supply = roundTo(reportedFeeder(feeder, context.options).enerp, 1)};
    // With `v_fid` set these three cells are left unfilled, while the supply is still shown.
    if (!feeder.v_fid) {
        row.length = feeder.dl_bal;
        row.transformers = feeder.kol_trb;
        // The column is in MVA: 2500 kVA becomes 2.500.
        row.rating = feeder.st_bal / kilo;
    }
    // Column A stays unfilled under the district and centre rows. The italics tell the state in C
    // from the names of lines that follow in the same column.
    table.add(row).columns("B", "G").fill({220, 230, 240}).column("C").italic();

    const Table<Line04>& lines = context.tables.fid04;
    for (const Line04& line : lines.rows(lines.under(feeder.feederKey())))
        table.add({.line = " " + line.nazv.trimmed(), .length = line.dlina, .supply = roundTo(line.w_ras, 1)})
            .fontSize(8);
}

void addDistrictBranch(SheetTable<TreeRow>& table, const Context& context, const District& district) {
    const Tables& tables = context.tables;
    table.add({.object = " " + district.name.trimmed()}).bold().fill(fills::grey(200));
    for (const Centre& centre : tables.zentr.rows(tables.zentr.under(district.districtKey()))) {
        table.add({.object = "    " + centre.name.trimmed()}).bold().fill(fills::lightGreen);
        for (const RowId id : tables.fider.under(centre.centreKey()))
            addFeederBranch(table, context, tables.fider[id]);
    }
}

// Pads each number on the left to a fixed width so that the codes line up: 1, 12, 3 and 45 give "
// 1 12   3   45". A number wider than its field is not cut but shifts the rest.
QString codeOf(const Feeder& feeder) {
    return QString("%1%2%3%4").arg(feeder.npes, 2).arg(feeder.nres, 3).arg(feeder.nzp, 4).arg(feeder.nfid, 5);
}

// A kind that is neither mixed nor cable is shown as overhead.
QString kindOf(const Feeder& feeder) {
    return feeder.tip_fid == FeederKind::Mixed ? " КВЛ" : feeder.tip_fid == FeederKind::Cable ? " КЛ" : " ВЛ";
}

/// A length less others. Rounding to millimetres removes what binary arithmetic leaves of a zero.
auto rest(auto whole, auto... parts) {
    // The fold subtracts from left to right: 0.3 less 0.1 less 0.2 leaves about -3e-17 in binary,
    // which the rounding turns into 0. The member pointers are captured by value, so the function
    // outlives this call.
    return [=](const Feeder& feeder) { return roundTo(((feeder.*whole) - ... - (feeder.*parts)), 6); };
}

// The order here sets the letters A to X that `xfid` uses for its ruling and centring; a column
// added or moved must be followed there. Overhead lengths are what remains without cable, and
// steel wires are taken out of the smallest section. With `dl_sum` 20, `dl_k` 5, `dl_35` 6,
// `dl_ct` 1 and `dl_90` 4, the overhead total is 15, made up of 5, 5, 4 and 1 for steel.
std::vector<SheetColumn<Feeder>> feederColumns() {
    using F = Feeder;
    return {
        {down(5, {"     Название фидера"}), indented(" ", &F::name)},
        {down(4, {" Диспетчерский", " номер фидера"}), &F::dnfid},
        {down(4, {"  Кодировка", " ПЭС,РЭС,ЦП,", "     фидер"}), codeOf},

        {down(4, {"      Мощность", "трансформаторов,", "          КВА", "  Всего"}), &F::st_sum},
        {down(7, {"Отключ."}), &F::st_o},
        {down(4, {"    Количество", "трансформаторов", "", "  Всего"}), &F::kol_tr},
        {down(7, {"Отключ."}), &F::kol_tro},
        {down(4, {"  Тип", "линии"}), kindOf},
        {down(4, {" Сечение", "головного", " участка,", "   мм2"}), &F::ss_gol},

        {down(5, {"      всего", "", "  ВЛ"}), rest(&F::dl_sum, &F::dl_k)},
        {down(7, {"  КЛ"}), &F::dl_k},
        {down(6, {"   35 и менее", "  ВЛ"}), rest(&F::dl_35, &F::dl_ct)},
        {down(4, {"Длина линий, км", "в том числе сечением, мм2:", "", "  КЛ"}), &F::dl_35k},
        {down(6, {"      50-70", "  ВЛ"}), rest(&F::dl_sum, &F::dl_35, &F::dl_90, &F::dl_k)},
        {down(7, {"  КЛ"}), rest(&F::dl_k, &F::dl_35k, &F::dl_90k)},
        {down(6, {"   95 и более", "  ВЛ"}), &F::dl_90},
        {down(7, {"  КЛ"}), &F::dl_90k},
        {down(5, {"стальными", "проводами"}), &F::dl_ct},

        {down(4, {"  Эквивалентные сопротивления", "", "        линий", " R, Ом"}), &F::re_lin},
        {down(7, {" Х, Ом"}), &F::xe_lin},
        {down(6, {"трансформаторов", " R, Ом"}), &F::re_tr},
        {down(7, {" Х, Ом"}), &F::xe_tr},
        {down(4, {"      Потери", " холостого хода", "", "   кВт"}), &F::px},
        {down(7, {"  квар"}), &F::qx},
    };
}

} // namespace

void strucxls(Sheet& sheet, const Context& context, const ObjectPath& enterprise) {
    constexpr int headingRow = 3;
    writeTitle(sheet, "Структура ", context, enterprise);
    SheetTable<TreeRow> table(sheet, headingRow + 1,
                              {{{{headingRow, "РЭС, ЦП"}}, &TreeRow::object},
                               {{{headingRow, "Названия фидеров"}}, &TreeRow::feeder},
                               {{{headingRow, "Названия линий 0,4кВ"}}, &TreeRow::line},
                               {{{headingRow, "Длина, км"}}, &TreeRow::length, "0.00"},
                               {{{headingRow, "Число тр-ров"}}, &TreeRow::transformers},
                               {{{headingRow, "Sтр, МВА"}}, &TreeRow::rating, "0.000"},
                               {{{headingRow, "Отпуск, мВтч"}}, &TreeRow::supply, "0.0"}});
    table.rows(headingRow, headingRow).wrapCentred().grid();
    sheet.setHeight(headingRow, 2 * 14); // two lines
    sheet.freeze(headingRow);

    const Table<District>& districts = context.tables.res;
    for (const RowId id : districts.under(enterprise.key)) {
        // Before the first district the table still ends at the heading, so a blank row comes
        // between districts but not above them.
        if (table.lastRow() > headingRow)
            table.addBlank();
        addDistrictBranch(table, context, districts[id]);
    }
    table.body().frame().columns("D", "G").columnLines();
    writeDate(sheet.cell(table.nextRow(), "A"));
}

void xfid(Sheet& sheet, const Context& context, const ObjectPath& centre) {
    const RowIds feeders = context.tables.fider.under(centre.key);
    writeTitle(sheet, "Информация о фидерах ", context, centre);
    // The notice takes the place of the period; headings, ruling and date are still written for a
    // centre without feeders.
    if (feeders.empty())
        writeNotice(sheet, " Нет информации для печати");
    else
        sheet.cell("A3").set(" Расчетный период: " + settingsPeriod(context).pname_mec);

    // The headings fill rows 4 to 7, so the feeders start at row 8.
    SheetTable<Feeder> table(sheet, 8, feederColumns());
    table.ruleHeadings(
        4, {"A4:C7", "H4:I7", "D7:X7"},
        {"D4:E6", "F4:G6", "J4:R4", "J5:K6", "L6:M6", "N6:O6", "P6:Q6", "R5:R7", "S6:T6", "U6:V6", "W4:X6"});
    for (const RowId id : feeders)
        table.add(context.tables.fider[id]);
    ruleColumns(table.body());
    table.body().columns("B", "C").centre();
    table.body().column("H").centre();
    writeDate(sheet.cell(table.nextRow(), "A"));
}

} // namespace tiz::tiz10
