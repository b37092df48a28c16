/*
 * Writes two sheets for a district and a voltage class: line lengths by wire mark, and
 * transformers by rating. The sections found in the class first decide which entry columns exist;
 * if there are none, the sheet gets a notice in place of a table. Otherwise a listing with the
 * fixed columns is made, write appends the entry columns to it, and ListingWriter fills the sheet.
 * Column letters in the marking functions refer to the fixed columns, so moving one of these means
 * changing the letters too.
 */
#include "tiz10/results/sheets/listings/equipment_sheets.h"

#include "tiz10/core/context.h"
#include "tiz10/results/sheets/listings/listing_writer.h"

#include <set>

namespace tiz::tiz10 {
namespace {

using Section = FeederSection;
using Size = double Section::*; ///< what the sheet sums: the length or the rating

constexpr Rgb switchedOffFill = fills::grey(225);
constexpr int groupHeadingColumn = ColumnRef("D").number; ///< moves right by half the number of entries

/// The sections that get columns. They include those of a centre on the border of the class, which is not
/// listed.
std::vector<Section> sectionsInRange(const Tables& tables, const ObjectPath& district, int kind,
                                     const CentreClass& voltage) {
    std::vector<Section> found;
    for (const Centre& centre : tables.zentr.rows(tables.zentr.under(district.key))) {
        // A centre of exactly 8 kV meets this test for both class6 and class10, so its marks and
        // ratings get columns on either sheet, though neither lists the centre.
        if (voltage.holdsOrBorders(centre))
            std::ranges::move(sectionsOf(tables, centre.centreKey(), kind), std::back_inserter(found));
    }
    return found;
}

/// A share is shown when it is not empty, and always under the total of the district.
auto whenPresent(Size size, auto includes) {
    // The part keeps the level of its total, so variants are treated as in the total itself: a
    // share made up only of a variant's sections shows under that feeder but not under its centre.
    return [=](const SectionTotal& total) {
        return total.level == Level::District || total.part(includes).sumWithoutVariants(size) > 0;
    };
}

void markOwner(const Section& section, SheetRange cell) {
    if (section.kbal)
        cell.fill(fills::cyan);
}

void markTransformer(const Section& transformer, SheetRange cell) {
    cell.align(CellAlignment::Right);
    // The owner's fill comes second and replaces the grey. Grey therefore remains only on
    // switched-off transformers of the utility, the same ones that the share of switched-off
    // transformers counts.
    if (transformer.podkt)
        cell.fill(switchedOffFill);
    markOwner(transformer, cell);
}

/// The column of one mark or rating: it shows `value` for the sections that belong to it, and sums their
/// sizes.
SectionColumn entryColumn(const CellValue& heading, auto belongs, auto value, Size size, auto mark) {
    // A section that does not belong leaves its cell empty and adds 0 to the total, so a column
    // sums its own entries only. The heading goes to row 4, under the group heading that plin6 or
    // ptr6 puts in row 3.
    return {
        {{4, heading}},
        [=](const Section& section) { return belongs(section) ? CellValue(section.*value) : CellValue(); },
        sumWithoutVariantsOf([=](const Section& section) { return belongs(section) ? section.*size : 0; }),
        {},
        [=](const Section& section, SheetRange cell) {
            if (belongs(section))
                mark(section, cell);
        }};
}

/// By ascending cross-section. A mark met with two cross-sections has all its lengths in its first column.
std::vector<SectionColumn> markColumns(const std::vector<Section>& lines) {
    // The set orders the pairs by cross-section, then by mark, and keeps a repeated pair once, so
    // many sections of one wire share a column.
    std::set<std::pair<double, QString>> entries;
    for (const Section& line : lines)
        entries.emplace(line.s_tran, line.kodel);

    std::vector<SectionColumn> columns;
    std::set<QString> marks;
    for (const auto& entry : entries) {
        const QString& mark = entry.second;
        // The mark is captured by copy because the set it comes from ends with this function,
        // while the column lives on in the listing.
        const auto belongs = [mark, isFirst = marks.insert(mark).second](const Section& line) {
            return isFirst && line.kodel == mark;
        };
        columns.push_back(entryColumn(" " + mark.trimmed(), belongs, &Section::dl, &Section::dl, markOwner));
        columns.back().format = "0.00";
    }
    return columns;
}

std::vector<SectionColumn> ratingColumns(const std::vector<Section>& transformers) {
    std::set<double> ratings;
    for (const Section& transformer : transformers) {
        // A transformer without a rating gets no column; transformerListing marks its cell in
        // column D instead. Ratings of 250, 100 and 250 give two columns, 100 and then 250.
        if (transformer.s_tran > 0)
            ratings.insert(transformer.s_tran);
    }
    std::vector<SectionColumn> columns;
    for (const double rating : ratings) {
        // Exact comparison of doubles works here because the rating was copied unchanged from the
        // same field.
        const auto belongs = [rating](const Section& transformer) { return transformer.s_tran == rating; };
        columns.push_back(entryColumn(rating, belongs, &Section::kodel, &Section::s_tran, markTransformer));
    }
    return columns;
}

Listing<Section> lineListing(const Tables& tables, const ObjectPath& district, const CentreClass& voltage) {
    Listing<Section> listing = classListing(tables, district, ElementKind::Line, voltage);
    // The fourth column has a heading but no value of its own; markFeeder below fills it in the
    // feeder's row with ss_gol.
    listing.columns = {
        {down(3, {" № пп "}), &Listed<Section>::number},
        {down(3, {"     Наименование ЦП,", "  питающего фидера" + voltage.text() + " кВ ",
                  "    участков фидера"}),
         sectionName},
        {down(3, {" Балансовая", "   принад-", "  лежность"}), sectionOwner},
        {down(3, {"Сечение", "ГУ, мм2"})},
        summedWithoutVariants<Section>(down(4, {" Cуммарная"}), &Section::dl, "0.00"),
    };
    listing.shares = ownerShares(whenPresent(&Section::dl, &Section::kbal));
    listing.markFeeder = [](const Feeder& feeder, SheetRange row) {
        row.column("D").set(feeder.ss_gol).format("0.0");
    };
    listing.markElement = [](const Section&, SheetRange row) { row.column("E").bold(); };
    listing.variantNote = lengthsWithoutVariants;
    return listing;
}

Listing<Section> transformerListing(const Tables& tables, const ObjectPath& district,
                                    const CentreClass& voltage) {
    Listing<Section> listing = classListing(tables, district, ElementKind::Transformer, voltage);
    // Summing the figure `one` makes the total of the first column the number of transformers,
    // again without variants.
    listing.columns = {
        {down(3, {"№ пп,", "Всего"}), &Listed<Section>::number, sumWithoutVariantsOf(one)},
        {down(3, {"      Наименование ЦП,", "   питающего фидера" + voltage.text() + " кВ,",
                  "трансформаторной подстанции"}),
         sectionName},
        {down(3, {" Балансовая", "  принад-", " лежность"}), sectionOwner},
        summedWithoutVariants<Section>(down(4, {" Суммарная"}), &Section::s_tran),
    };
    // The default column E would be the first rating column here, since this listing has only four
    // fixed columns.
    listing.remarkColumn = "D";

    const auto ownSwitchedOff = [](const Section& transformer) {
        return !transformer.kbal && transformer.podkt;
    };
    listing.shares = ownerShares(whenPresent(&Section::s_tran, &Section::kbal));
    // Goes between the two owner shares because it is a part of the first. With 700 kVA of the
    // utility, 100 of them switched off, and 300 of subscribers, the total is 700 + 300 = 1000;
    // the 100 are not added again.
    listing.shares.insert(listing.shares.begin() + 1,
                          {" (Из них отключенных)", ownSwitchedOff,
                           whenPresent(&Section::s_tran, ownSwitchedOff),
                           [](SheetRange row) { row.column("B").fill(switchedOffFill); }});

    listing.markCentre = [](const Centre&, SheetRange row) { row.colour(palette::magenta); };
    listing.markElement = [](const Section& transformer, SheetRange row) {
        const SheetRange rating = row.column("D").bold();
        if (transformer.s_tran <= 0) // it has no column of its own
            markTransformer(transformer, rating);
    };
    listing.variantNote = "Суммы мощностей тр-ров рассчитаны без учета вариантов фидеров";
    return listing;
}

/// Writes the listing with the entry columns after its own.
void write(Sheet& sheet, const Tables& tables, const ObjectPath& district, Listing<Section> listing,
           const std::vector<SectionColumn>& entries) {
    // Taken before the entry columns are appended, while the last column is still the sum: 5 for
    // lines, 4 for transformers. Afterwards the size would give the last entry column.
    const int sumColumn = static_cast<int>(listing.columns.size());
    listing.columns.insert(listing.columns.end(), entries.begin(), entries.end());
    ListingWriter writer(sheet, tables, std::move(listing));
    const auto& table = writer.table();
    table.frameHeadings(3, 2);
    table.rows(3, 5).columns(1, sumColumn - 1).columnLines();
    // From the sum column on, the vertical lines start at row 4, which leaves row 3 undivided for
    // the group heading.
    table.rows(4, 5).columns(sumColumn, table.columnCount()).columnLines().lineAbove().centre();
    writer.write(district.pcres());
}

} // namespace

void plin6(Sheet& sheet, const Context& context, const ObjectPath& district, const CentreClass& voltage) {
    // The title comes before the test for an empty class, so a sheet with only the notice has one
    // too.
    writeTitle(sheet, "Информация по линиям" + voltage.text() + " кВ ", context, district);
    const auto marks = markColumns(sectionsInRange(context.tables, district, ElementKind::Line, voltage));
    if (marks.empty())
        return writeEmptyClass(sheet, ElementKind::Line, noticeRow + 2);

    const int count = static_cast<int>(marks.size());
    // At least one column to the right of D, whose own heading starts in row 3. One mark puts the
    // text in E, and seven put it in G (4 + 3).
    sheet.cell(3, groupHeadingColumn + std::max(1, count / 2)).set("Длина участков по маркам провода, км");
    write(sheet, context.tables, district, lineListing(context.tables, district, voltage), marks);
}

void ptr6(Sheet& sheet, const Context& context, const ObjectPath& district, const CentreClass& voltage) {
    writeTitle(sheet, "Информация по ТП" + voltage.text() + " кВ ", context, district);
    const auto ratings =
        ratingColumns(sectionsInRange(context.tables, district, ElementKind::Transformer, voltage));
    if (ratings.empty())
        return writeEmptyClass(sheet, ElementKind::Transformer, noticeRow + 2);

    const int count = static_cast<int>(ratings.size());
    // Column D is free in row 3 here, as its heading starts in row 4, so the text may begin there:
    // one or two ratings give D, five give F (4 + 2).
    sheet.cell(3, groupHeadingColumn + (count - 1) / 2).set("Марка и мощность трансформаторов, КВА");
    write(sheet, context.tables, district, transformerListing(context.tables, district, voltage), ratings);
}

} // namespace tiz::tiz10
