/*
 * Walks a listing's centres, their feeders and the feeders' elements, writing one row after
 * another, with a total after each feeder, each centre and, if asked, the district. Each element
 * is also appended to listed_, and a total covers the part of listed_ added since its feeder or
 * centre was opened. The Listing supplies columns, marks and shares; the writer decides the order
 * of the rows. Give it a finished listing, rule the headings through table(), then call write()
 * once, because listed_ and hasVariant_ are not reset.
 */
#pragma once

#include "tiz10/core/tables.h"
#include "tiz10/results/sheets/listings/listing.h"
#include "tiz10/results/sheets/sheet_parts.h"

#include <deque>

namespace tiz::tiz10 {

/// Writes a listing under the title of its sheet.
template <class Row>
class ListingWriter {
public:
    /// Writes the headings.
    ListingWriter(Sheet& sheet, const Tables& tables, Listing<Row> listing)
        : sheet_(sheet), tables_(tables), listing_(std::move(listing)),
          table_(sheet, listing_.lastHeadingRow + 1, elementColumns()) {}

    const SheetTable<Listed<Row>>& table() const { return table_; }

    /// Writes the rows and the footer.
    void write(const QString& districtName) {
        for (const Centre& centre : listing_.centres)
            addCentre(centre);
        if (listing_.withDistrictTotal) {
            table_.addBlank();
            addTotal(districtName, totalFrom(0, Level::District), palette::black);
        }
        table_.body().frame();
        int footer = table_.nextRow();
        // The note's row is used up even when no variant was met, with an empty text in it, so the
        // date keeps its place below the table.
        if (!listing_.variantNote.isEmpty())
            sheet_.cell(footer++, "A").set(hasVariant_ ? listing_.variantNote : "");
        writeDate(sheet_.cell(footer, "A"));
    }

private:
    std::vector<SheetColumn<Listed<Row>>> elementColumns() const {
        std::vector<SheetColumn<Listed<Row>>> columns;
        for (const ListingColumn<Row>& column : listing_.columns)
            columns.push_back({column.heading, column.value, column.format, column.mark});
        return columns;
    }

    void addCentre(const Centre& centre) {
        table_.addBlank();
        const SheetRange header = addLabel(" " + centre.name.trimmed()).bold().fill(fills::lightGreen);
        if (listing_.markCentre)
            listing_.markCentre(centre, header);

        // If 12 elements are listed already and this centre's feeders add 5, first is 12 and the
        // total takes indices 12 to 16. A centre without feeders still gets a total, of no
        // elements.
        const std::size_t first = listed_.size();
        for (const RowId id : tables_.fider.under(centre.centreKey()))
            addFeeder(tables_.fider[id]);
        addTotal(centre.name, totalFrom(first, Level::Centre), palette::magenta);
    }

    void addFeeder(const Feeder& feeder) {
        const SheetRange header = addLabel("  Фидер " + feeder.name.trimmed()).bold().colour(palette::blue);
        header.column(listing_.remarkColumn).set(feederRemark(feeder)).italic();
        if (listing_.markFeeder)
            listing_.markFeeder(feeder, header);

        const std::size_t first = listed_.size();
        for (int number = 1; const Row& element : listing_.elementsOf(feeder)) {
            listed_.push_back({element, number++, feeder.v_fid});
            const SheetRange cells = table_.add(listed_.back()).columnLines();
            if (listing_.markElement)
                listing_.markElement(element, cells);
        }
        addTotal(feeder.name, totalFrom(first, Level::Feeder), palette::blue);

        // This follows the total so that lastRow() takes it in: the fill runs from the feeder's
        // header to the end of its totals.
        if (feeder.v_fid) {
            table_.rows(header.firstRow(), table_.lastRow()).fill(fills::lavender);
            hasVariant_ = true;
        }
    }

    /// The total of the elements listed since the one with this index.
    Total<Row> totalFrom(std::size_t first, Level level) const {
        Total<Row> total{level, {}};
        for (std::size_t i = first; i < listed_.size(); ++i)
            total.elements.push_back(&listed_[i]);
        return total;
    }

    void addTotal(const QString& name, const Total<Row>& total, Rgb colour) {
        addSums(" Всего по " + name.trimmed(), total)
            .colour(colour)
            .bold(total.level != Level::Feeder || listing_.boldFeederTotals);
        for (const Share<Row>& share : listing_.shares) {
            // The condition sees the whole total; the share's own part is cut out afterwards for
            // the sums.
            if (!share.isShown(total))
                continue;
            const SheetRange cells = addSums(share.label, total.part(share.includes)).colour(colour);
            if (share.mark)
                share.mark(cells);
        }
    }

    SheetRange addSums(const QString& label, const Total<Row>& total) {
        const SheetRange cells = addLabel(label).columnLines();
        // The number advances for columns without a total too, which keeps each sum under its own
        // heading.
        for (int number = 1; const ListingColumn<Row>& column : listing_.columns) {
            const SheetRange cell = cells.column(number++);
            if (column.total)
                cell.set(column.total(total));
        }
        return cells;
    }

    SheetRange addLabel(const QString& label) {
        const SheetRange cells = table_.addBlank();
        cells.column(listing_.labelColumn).set(label);
        return cells;
    }

    Sheet& sheet_;
    const Tables& tables_;
    // Must be declared before table_, whose initialiser reads the heading row and the columns from
    // it.
    const Listing<Row> listing_;
    SheetTable<Listed<Row>> table_;
    // A Total keeps pointers into this container, and push_back on a deque leaves the existing
    // elements where they are.
    std::deque<Listed<Row>> listed_;
    bool hasVariant_ = false;
};

} // namespace tiz::tiz10
