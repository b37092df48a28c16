#pragma once

#include "tiz10/core/object_path.h"
#include "tiz10/core/tables.h"
#include "tiz10/results/sheets/listings/listing.h"

#include <limits>

/// What the listings of 6-20 kV sections have in common. Each covers one kind of element in the centres of
/// one voltage class.
namespace tiz::tiz10 {

/// The supply centres whose nominal voltage lies strictly between two bounds, kV.
struct CentreClass {
    int kilovolts = 0;
    double above = 0, below = 0;

    bool holds(const Centre& centre) const { return centre.unom > above && centre.unom < below; }
    bool holdsOrBorders(const Centre& centre) const { return centre.unom >= above && centre.unom <= below; }
    /// The number as titles and headings show it: "  6", " 10".
    QString text() const { return QString::number(kilovolts).rightJustified(3); }
};

inline constexpr double unbounded = std::numeric_limits<double>::infinity();
inline constexpr CentreClass class6{6, -unbounded, 8}, class10{10, 8, 12}, class20{20, 12, unbounded};

using SectionColumn = ListingColumn<FeederSection>;
using SectionTotal = Total<FeederSection>;

/// The sections of an ElementKind under an object.
std::vector<FeederSection> sectionsOf(const Tables& tables, const KeyChain& object, int kind);

/// A listing with its centres and elements, and as yet without columns.
Listing<FeederSection> classListing(const Tables& tables, const ObjectPath& district, int kind,
                                    const CentreClass& voltage);

/// The rows that divide a total between the utility and the subscribers.
std::vector<Share<FeederSection>> ownerShares(const std::function<bool(const SectionTotal&)>& isShown);

QString sectionName(const FeederSection& section);
QString sectionOwner(const FeederSection& section);

/// Says that the class has no elements of the kind.
void writeEmptyClass(Sheet& sheet, int kind, int dateRow);

} // namespace tiz::tiz10
