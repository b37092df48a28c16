/*
 * Writes one sheet with three blocks from top to bottom: specific network parameters by group,
 * lengths of lines by cross-section, and transformers by rating. The parameter block has a fixed
 * height and fixed addresses, while the two stock tables grow with their data. Each of them
 * therefore returns its last row, from which oi_xls() places what follows. Both stock tables pass
 * through writeStock(), which expects every item to hold as many figures as the table announces.
 * Their figures must be appended in the order in which writeClassHeadings() lays out the columns.
 */
#include "tiz10/results/sheets/parameter_sheet.h"

#include "platform/workbook/sheet_table.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/core/context.h"
#include "tiz10/results/sheets/sheet_parts.h"

#include <array>

namespace tiz::tiz10 {
namespace {

/// A group of lines or feeders with its FeederKind.
template <class Group>
struct OfKind : Group {
    // Follows the base in aggregate order, which lets groupColumn() build the object as {group,
    // kind}.
    int kind = FeederKind::Overhead;
};
using Lines = OfKind<LineGroup>;
using Feeders = OfKind<FeederGroup>;

/// A row of the parameter block, which has a column for each group.
struct Parameter {
    // A row with a label alone serves as a subheading. An empty function means that the parameter
    // does not apply to that sort of group, and its cells are left blank.
    QString label;
    std::function<CellValue(const Lines&)> ofLines;
    std::function<CellValue(const Feeders&)> ofFeeders;
};

const CellValue blank = " ";

/// The part of a group's length that is overhead or cable.
auto lengthOf(int wanted) {
    return [wanted](const auto& group) {
        // Compiled just for groups that have k_dlina, so the same function serves line groups
        // without it. A mixed group of length 10 with k_dlina 4 gives 4 as cable and 6 as
        // overhead.
        if constexpr (requires { group.k_dlina; }) {
            if (group.kind == FeederKind::Mixed)
                return CellValue(wanted == FeederKind::Cable ? group.k_dlina : group.dlina - group.k_dlina);
        }
        // An unmixed group puts its whole length in the row of its own kind and a blank in the
        // other.
        return group.kind == wanted ? CellValue(group.dlina) : blank;
    };
}

auto perMember(auto figure) {
    return [figure](const auto& group) { return ratio(group.*figure, group.kolvo); };
}

std::vector<Parameter> parameters() {
    // The order is tied to the sheet: the first entry lands in row 6 and the last in row 24, and
    // writeParameters() formats rows by address. An entry inserted here shifts those below it, and
    // two more would run into the title of the line table in A26.
    return {
        {" Число линий", &Lines::kolvo, &Feeders::kolvo},
        {" Суммарная длина воздушных участков линий, км", lengthOf(FeederKind::Overhead),
         lengthOf(FeederKind::Overhead)},
        {" Суммарная длина кабельных участков линий, км", lengthOf(FeederKind::Cable),
         lengthOf(FeederKind::Cable)},
        {" Число трансформаторов", {}, &Feeders::kolt},
        {" Суммарная мощность трансформаторов, кВА", {}, &Feeders::st},
        {"     Средние значения"},
        {" мощности трансформаторов в фидере, кВА", {}, rounded(perMember(&Feeders::st), 0)},
        {" мощности одного трансформатора, кВА", {}, rounded(&Feeders::stsr, 0)},
        {" длины участков фидера, км", rounded(perMember(&Lines::dlina), 2),
         rounded(perMember(&Feeders::dlina), 0)},
        {" сечений головных участков (ГУ), мм2", rounded(&Lines::ffaz, 1), rounded(&Feeders::ffaz, 1)},
        {" плотности тока на ГУ в максимум нагрузки, А/мм2", rounded(&Lines::isr, 2),
         rounded(&Feeders::isr, 2)},
        {" коэффициента раcпределенности нагрузок", rounded(&Lines::rasp, 2)},
        {" коэффициента заполнения графика", rounded(&Lines::zap, 2), rounded(&Feeders::zap, 2)},
        {" коэффициента реактивной мощности", rounded(&Lines::tg, 2), rounded(&Feeders::tg, 2)},
        {" Максимальные потери напряжения, %", {}, rounded(&Feeders::dplin, 1)},
        {"  Удельные потери электроэнергии:"},
        {" нагрузочные в линиях, тыс.кВтч/км", rounded(&Lines::dw, 2), rounded(&Feeders::dwl, 2)},
        {" нагрузочные в трансформаторах, тыс.кВтч/МВА", {}, rounded(&Feeders::dwt, 2)},
        {" Удельные потери мощности хол. хода, кВт/MВА", {}, rounded(&Feeders::xx, 4)},
    };
}

template <class Group>
SheetColumn<Parameter> groupColumn(const char* heading,
                                   std::function<CellValue(const OfKind<Group>&)> Parameter::*value,
                                   const Group& group, int kind) {
    // Captures the group by copy, so the column does not depend on the lifetime of the statistics.
    return {{{5, heading}}, [=](const Parameter& parameter) {
                // Calling an empty std::function would throw, hence the test before the call.
                return parameter.*value ? (parameter.*value)({group, kind}) : blank;
            }};
}

void writeParameters(Sheet& sheet, const NetworkStatistics& statistics) {
    const auto& feeders = statistics.feeders;
    // The label and eight groups fill columns A to I. The feeder array is read as two runs of
    // three, one for each voltage class, in the order overhead, mixed, cable; the kind passed here
    // decides how lengthOf() splits the length.
    SheetTable<Parameter> table(
        sheet, 6,
        {{{{5, "Параметр"}}, &Parameter::label},
         groupColumn("ВЛ-0,4", &Parameter::ofLines, statistics.overheadLines, FeederKind::Overhead),
         groupColumn("КЛ-0,4", &Parameter::ofLines, statistics.cableLines, FeederKind::Cable),
         groupColumn("ВЛ-6", &Parameter::ofFeeders, feeders[0], FeederKind::Overhead),
         groupColumn("КВЛ-6", &Parameter::ofFeeders, feeders[1], FeederKind::Mixed),
         groupColumn("КЛ-6", &Parameter::ofFeeders, feeders[2], FeederKind::Cable),
         groupColumn("ВЛ-10-20", &Parameter::ofFeeders, feeders[3], FeederKind::Overhead),
         groupColumn("КВЛ-10-20", &Parameter::ofFeeders, feeders[4], FeederKind::Mixed),
         groupColumn("КЛ-10-20", &Parameter::ofFeeders, feeders[5], FeederKind::Cable)});
    for (const Parameter& parameter : parameters())
        table.add(parameter);

    sheet.cell("E4").set("Номинальное напряжение, кВ");
    table.rows(5, 5).centre();
    table.rows(5, table.lastRow()).grid();
    // Rows 7 and 8 hold the lengths, and 14 to 24 the averages and specific losses. The counts and
    // ratings between them keep their own format.
    for (const char* address : {"B7:I8", "B14:I24"})
        sheet.cells(address).format("0.00");
    for (const char* address : {"A4:I4", "A11", "A16:I16", "A20:I20", "A21", "A24:I24"})
        sheet.cells(address).bold();
}

/// The figures of one cross-section or rating from column C on: of all elements and of the utility's own.
struct StockItem {
    // Zero is reserved for an item that leaves a gap in the table.
    double size = 0;
    // Both need figureCount entries, since the sums in writeStock() index them up to that number.
    std::vector<CellValue> all, own;
};

/// One of the two tables of equipment, under its headings.
struct StockTable {
    int firstRow = 0;
    int figureCount = 0;
    std::string format;
    ColumnRef boldFrom = "A"; ///< in the rows of own elements
    QString sumLabel;
    std::vector<StockItem> items;
};

/// Writes the table with its sums, and returns its last row. An item of size 0 leaves an empty row.
int writeStock(Sheet& sheet, const StockTable& table) {
    constexpr int firstFigure = ColumnRef("C").number;
    // Column C is number 3, so 9 figures end in column 11 (K) and 12 figures in column 14 (N).
    const int lastColumn = firstFigure + table.figureCount - 1;
    int row = table.firstRow;
    // Writes at the current row and moves on, so the order of the calls is the order on the sheet.
    // The grid spans the full width even if fewer figures are given.
    const auto addRow = [&](const QString& label, const std::vector<CellValue>& figures) {
        const SheetRange cells = sheet.cells(row, "A", row, lastColumn).grid();
        ++row;
        cells.column("A").set(label);
        for (int column = firstFigure; const CellValue& figure : figures)
            cells.column(column++).set(figure).format(table.format);
        return cells;
    };

    std::vector<CellValue> all(table.figureCount, 0);
    std::vector<CellValue> own = all;
    for (const StockItem& item : table.items) {
        // The gap takes one row and adds nothing to the sums, whatever figures the item holds.
        if (item.size == 0) {
            ++row;
            continue;
        }
        // The size is shown once for the pair of rows, beside the figures of all elements.
        addRow("      Всего ", item.all).column("B").set(item.size);
        addRow(" в т.ч. на балансе ЭСО", item.own).columns(table.boldFrom, lastColumn).bold();
        for (int i = 0; i < table.figureCount; ++i) {
            all[i] = all[i].number() + item.all[i].number();
            own[i] = own[i].number() + item.own[i].number();
        }
    }
    // One row is left free before the sums. With no items and firstRow 30, the sums of zeros go to
    // rows 32 and 33 is never reached: row 31 and row 32 hold them, and 32 is returned.
    ++row;
    addRow(table.sumLabel, all).bold();
    return addRow("в т.ч. на балансе энергосистемы", own).bold().firstRow();
}

/// Writes the headings of the three voltage classes, whose columns are named alike, from column C on.
void writeClassHeadings(Sheet& sheet, int top, int bottom, const std::array<const char*, 3>& classes,
                        const std::vector<QStringList>& columns) {
    const int width = static_cast<int>(columns.size());
    sheet.cells(top, "A", bottom, "B").frame().columnLines();
    for (int column = ColumnRef("C").number; const char* voltage : classes) {
        sheet.cells(top, column, top, column + width - 1).frame();
        // The class name goes in the middle column of its group: for width 3 starting at C that is
        // D, for width 4 it is E. The column advances in the inner loop, so here it still marks
        // the start of the class.
        sheet.cell(top, column + width / 2).set(voltage).centre();
        for (const QStringList& pieces : columns) {
            sheet.cells(top + 1, column, bottom, column).frame().centre();
            for (int row = top + 1; const QString& piece : pieces)
                sheet.cell(row++, column).set(piece);
            ++column;
        }
    }
}

int writeLineStock(Sheet& sheet, const ObjectPath& object, const EquipmentStock& stock) {
    sheet.cell("A26")
        .set("Длины участков линий по классам напряжения и сечениям, км (без учета \"вариантов фидера\")")
        .bold()
        .fontSize(titleFontSize);
    sheet.cell("A28").set(" " + object.pnamefd());
    sheet.cell("B27").set("Сечение");
    sheet.cell("B28").set("мм2");
    sheet.cells("A27:B29").centre();
    writeClassHeadings(sheet, 27, 29, {"4-6кВ", "10кВ", "15-20кВ"},
                       {{"кабельные"}, {"воздушные"}, {"в т.ч.", "стальные"}});

    // Nine figures are three lengths for each of the three voltage classes; the first row follows
    // the headings in 27 to 29.
    StockTable table{.firstRow = 30,
                     .figureCount = 9,
                     .format = "0.00",
                     .boldFrom = "B",
                     .sumLabel = "Cумма по всем сечениям"};
    for (const auto& [crossSection, classes] : stock.lines) {
        StockItem item{.size = crossSection};
        for (const LineStock& lengths : classes) {
            // Cable, overhead, then steel, as in the headings above. The own lengths follow the
            // same order, so that both rows of an item line up.
            item.all.insert(item.all.end(), {lengths.dl_lk, lengths.dl_lv, lengths.dl_s});
            item.own.insert(item.own.end(), {lengths.dl_lkb, lengths.dl_lvb, lengths.dl_sb});
        }
        table.items.push_back(item);
    }
    return writeStock(sheet, table);
}

/// Appends each count with its total rating, or two empty cells where there are no transformers.
void addCounts(std::vector<CellValue>& figures, double rating, std::initializer_list<int> counts) {
    for (const int count : counts) {
        // Two cells are added in either case, or the later figures would slip under wrong
        // headings. Rating 100 with counts 3 and 0 gives 3, 300 and two empty cells.
        figures.push_back(count > 0 ? CellValue(count) : CellValue());
        figures.push_back(count > 0 ? CellValue(count * rating) : CellValue());
    }
}

int writeTransformerStock(Sheet& sheet, int top, const ObjectPath& object, const EquipmentStock& stock) {
    sheet.cell(top, "A")
        .set(
            "Количество и мощность трансформаторов по классам напряжения и мощностям (без учета \"вариантов фидера\")")
        .bold()
        .fontSize(titleFontSize);
    sheet.cell(top + 1, "A").set(" " + object.pnamefd());
    sheet.cell(top + 1, "B").set(" Мощность");
    sheet.cell(top + 2, "B").set("кВА").centre();
    writeClassHeadings(sheet, top + 1, top + 2, {"6кВ", "10кВ", "20кВ"},
                       {{"всего, шт"}, {"всего, кВА"}, {"отключ., шт"}, {"отключ.,кВА"}});

    // Twelve figures are two counts, each with its rating, for three classes. The headings take
    // the rows top + 1 and top + 2 below the title.
    StockTable table{.firstRow = top + 3, .figureCount = 12, .sumLabel = "Cумма по всем трансформаторам"};
    for (const auto& [rating, classes] : stock.transformers) {
        StockItem item{.size = rating};
        for (const TransformerStock& counts : classes) {
            addCounts(item.all, rating, {counts.sn_tr, counts.sn_tro});
            addCounts(item.own, rating, {counts.sn_trb, counts.sn_trob});
        }
        table.items.push_back(item);
    }
    return writeStock(sheet, table);
}

} // namespace

void oi_xls(Sheet& sheet, const Context& context, const ObjectPath& object,
            const NetworkStatistics& statistics) {
    sheet.cell("A1")
        .set("Удельные параметры сетей 0,4 и 6-20 кВ на балансе ЭСО " + context.options.pcenergo)
        .bold();
    sheet.cell("A2").set(object.pnamefd());
    sheet.cell("A3").set("Расчетный период: " + settingsPeriod(context).pname_mec).bold();
    sheet.cells("A1:G2").fontSize(titleFontSize);
    sheet.row(3).fontSize(titleFontSize);

    writeParameters(sheet, statistics);
    const int endOfLines = writeLineStock(sheet, object, statistics.stock);
    // Starts two rows below the line table, leaving one row free; the date is set off from the
    // transformers in the same way.
    const int endOfTransformers = writeTransformerStock(sheet, endOfLines + 2, object, statistics.stock);
    writeDate(sheet.cell(endOfTransformers + 2, "A"));
}

} // namespace tiz::tiz10
