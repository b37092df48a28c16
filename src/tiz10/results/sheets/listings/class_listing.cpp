/*
 * Selects the 6-20 kV sections of one kind and one voltage class for the listings, and supplies
 * the names, owner shares and empty-class notice that they have in common.
 */
#include "tiz10/results/sheets/listings/class_listing.h"

#include "tiz10/results/sheets/sheet_parts.h"

namespace tiz::tiz10 {

std::vector<FeederSection> sectionsOf(const Tables& tables, const KeyChain& object, int kind) {
    RowIds ids = tables.uch_fid.under(object);
    // A kind other than Transformer selects everything that is not a transformer.
    std::erase_if(ids, [&](RowId id) {
        return tables.uch_fid[id].isTransformer() != (kind == ElementKind::Transformer);
    });
    return tables.uch_fid.rows(ids);
}

Listing<FeederSection> classListing(const Tables& tables, const ObjectPath& district, int kind,
                                    const CentreClass& voltage) {
    Listing<FeederSection> listing;
    listing.centres = tables.zentr.rows(tables.zentr.under(district.key));
    // The bounds are strict: class10 keeps a centre of 10.5 kV and drops those of exactly 8 or 12.
    std::erase_if(listing.centres, [&](const Centre& centre) { return !voltage.holds(centre); });
    // Holds a reference to the tables, so they must outlive the listing.
    listing.elementsOf = [&tables, kind](const Feeder& feeder) {
        return sectionsOf(tables, feeder.feederKey(), kind);
    };
    return listing;
}

// The flag kbal splits the sections in two without overlap, so together the two shares make up the
// whole total.
std::vector<Share<FeederSection>> ownerShares(const std::function<bool(const SectionTotal&)>& isShown) {
    return {{" В том числе ЭСО", std::not_fn(&FeederSection::kbal), isShown},
            {" В том числе абонента", &FeederSection::kbal, isShown,
             [](SheetRange row) { row.column("B").fill(fills::cyan); }}};
}

QString sectionName(const FeederSection& section) {
    return "   " + section.name.trimmed();
}

QString sectionOwner(const FeederSection& section) {
    return ownerText(section.kbal);
}

void writeEmptyClass(Sheet& sheet, int kind, int dateRow) {
    writeNotice(sheet, kind == ElementKind::Transformer ? " Нет ТП этого класса напряжения"
                                                        : " Нет линий этого класса напряжения");
    writeDate(sheet.cell(dateRow, "A"));
}

} // namespace tiz::tiz10
