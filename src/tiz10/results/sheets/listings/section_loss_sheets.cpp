/*
 * Builds the two sheets of section losses, one for lines and one for transformer substations, from
 * a shared listing. lossListing() takes the rows of one class from classListing() and adds the
 * columns, the owner shares and the marks; ListingWriter then lays out the rows and totals. The
 * sheets differ in title, columns and heading rules. Column letters in the marks and rules are
 * tied to the order of the column lists, so a column inserted or moved there means changing the
 * addresses as well.
 */
#include "tiz10/results/sheets/listings/section_loss_sheets.h"

#include "tiz10/core/context.h"
#include "tiz10/results/sheets/listings/listing_writer.h"

namespace tiz::tiz10 {
namespace {

using Section = FeederSection;

double loadLosses(const Section& section) {
    // The load part is what remains of the total: dw of 120 with dwx of 20 gives 100.
    return section.dw - section.dwx;
}

/// The totals of centres and of the district repeat their number of elements beside their label.
CellValue repeatedCount(const SectionTotal& total) {
    // Feeder totals get an empty cell here; their count still appears in the number column.
    return total.level == Level::Feeder ? CellValue() : CellValue(total.elements.size());
}

SectionColumn numberColumn() {
    return {down(3, {" № пп "}), &Listed<Section>::number, sumOf(one)};
}

SectionColumn ownerColumn() {
    return {down(3, {" Балансовая", "   принад-", "  лежность"}), sectionOwner};
}

/// Energies and losses keep the general number format, so their figures are shown as they are.
SectionColumn energyColumn(std::vector<HeadingCell> heading, auto figure) {
    return summed<Section>(std::move(heading), figure);
}

std::vector<SectionColumn> lineColumns(const CentreClass& voltage) {
    // These eleven columns fill A to K. The first column of a group carries the group's title in
    // row 3 above its own heading, and its neighbours start in row 4. The current density gets its
    // format through the mark, which runs for elements, because the same column holds a whole
    // count in the totals of centres and the district.
    return {
        numberColumn(),
        {down(3, {"     Наименование ЦП,", "  питающего фидера" + voltage.text() + " кВ ",
                  "    участков фидера"}),
         sectionName},
        ownerColumn(),
        {down(3, {"    Марка", "   провода"}), [](const Section& line) { return " " + line.kodel; }},
        {down(3, {"Плотность", "тока,А/мм", " (Кол-во)"}), rounded(&Section::i_rab, 2), repeatedCount, "",
         [](const Section&, SheetRange cell) { cell.format("0.00"); }},
        summedWithoutVariants<Section>(down(3, {"Длина", "линии,", "  км"}), &Section::dl, "0.00"),
        energyColumn(down(3, {"            Энергия", "  активная,", "    кВтч"}), &Section::wp_tek),
        energyColumn(down(4, {" реактивная", "   кварч"}), &Section::wq_tek),
        energyColumn(down(3, {"            Потери энергии, кВтч", "Нагрузочные"}), loadLosses),
        energyColumn(down(4, {" В изоляции", "     КЛ"}), &Section::dwx),
        energyColumn(down(4, {" Суммарные"}), &Section::dw),
    };
}

std::vector<SectionColumn> substationColumns(const CentreClass& voltage) {
    // Nine columns, A to I. Here the count is repeated in the column of the transformer's make,
    // and dwx stands before the load losses.
    return {
        numberColumn(),
        {down(3, {"     Наименование ЦП,", "  питающего фидера" + voltage.text() + " кВ,",
                  "трансформаторной подстанции"}),
         sectionName},
        ownerColumn(),
        {down(3, {"      Марка", "трансформатора"}),
         [](const Section& transformer) { return " " + transformer.kodel; }, repeatedCount},
        energyColumn(down(3, {"            Энергия", "  активная,", "      кВтч"}), &Section::wp_tek),
        energyColumn(down(4, {"реактивная,", "     кварч"}), &Section::wq_tek),
        energyColumn(down(3, {"             Потери энергии, кВтч", " холостого", "    хода"}), &Section::dwx),
        energyColumn(down(4, {"нагрузочные"}), loadLosses),
        energyColumn(down(4, {"суммарные"}), &Section::dw),
    };
}

Listing<Section> lossListing(const Tables& tables, const ObjectPath& district, int kind,
                             const CentreClass& voltage) {
    Listing<Section> listing = classListing(tables, district, kind, voltage);
    listing.columns = kind == ElementKind::Line ? lineColumns(voltage) : substationColumns(voltage);
    // Centres and the district show the shares in any case. A feeder shows them when its kbal
    // values add up to more than 0: sections with 0, 0 and 1 do, sections with 0 throughout do
    // not.
    listing.shares = ownerShares([](const SectionTotal& total) {
        return total.level != Level::Feeder || total.sum(&Section::kbal) > 0;
    });
    listing.markCentre = [](const Centre& centre, SheetRange row) {
        row.column("C").set("Расчетный период: " + centre.ras_per);
    };
    // The number of columns is copied into the lambda, so the columns must be set before this
    // point. The fill ends at column 11 (K) for lines and 9 (I) for substations.
    listing.markElement = [last = static_cast<int>(listing.columns.size())](const Section& section,
                                                                            SheetRange row) {
        if (section.kbal)
            row.columns("F", last).fill(fills::cyan);
    };
    return listing;
}

} // namespace

void potl6(Sheet& sheet, const Context& context, const ObjectPath& district, const CentreClass& voltage) {
    writeTitle(sheet, "Потери в линиях" + voltage.text() + " кВ ", context, district);
    Listing<Section> listing = lossListing(context.tables, district, ElementKind::Line, voltage);
    if (listing.centres.empty())
        return writeEmptyClass(sheet, ElementKind::Line, noticeRow + 2);

    // Has to be set before the move below, since the writer keeps the listing as a constant.
    listing.variantNote = lengthsWithoutVariants;
    ListingWriter writer(sheet, context.tables, std::move(listing));
    writer.table().ruleHeadings(3, {"A3:F5", "G4:K5"}, {"G3:H3", "I3:K3"}, 2);
    writer.write(district.pcres());
}

void pott6(Sheet& sheet, const Context& context, const ObjectPath& district, const CentreClass& voltage) {
    writeTitle(sheet, "Потери в ТП" + voltage.text() + " кВ ", context, district);
    Listing<Section> listing = lossListing(context.tables, district, ElementKind::Transformer, voltage);
    // The title is already on the sheet by now, so an empty class gives a titled sheet with a
    // notice and no table.
    if (listing.centres.empty())
        return writeEmptyClass(sheet, ElementKind::Transformer, noticeRow + 1);

    ListingWriter writer(sheet, context.tables, std::move(listing));
    writer.table().ruleHeadings(3, {"A3:D5", "E4:I5"}, {"E3:F3", "G3:I3"}, 2);
    writer.write(district.pcres());
}

} // namespace tiz::tiz10
