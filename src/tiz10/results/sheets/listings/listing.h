#pragma once

#include "platform/workbook/sheet_table.h"
#include "tiz10/core/rows/objects.h"

#include <functional>
#include <vector>

/// A listing is a sheet of elements grouped by supply centre and feeder, with totals at every level. These
/// types describe one; listing_writer.h writes it.
namespace tiz::tiz10 {

/// A section or a 0.4 kV line in its place in a listing.
template <class Row>
struct Listed : Row {
    int number = 0;         ///< within its feeder, from 1
    bool ofVariant = false; ///< its feeder is a variant
};

/// The elements that one total row stands for.
template <class Row>
struct Total {
    Level level = Level::Feeder;
    std::vector<const Listed<Row>*> elements;

    double sum(const auto& figure) const {
        double total = 0;
        for (const Listed<Row>* element : elements)
            total += std::invoke(figure, *element);
        return total;
    }

    /// A variant feeder counts in its own total only.
    double sumWithoutVariants(const auto& figure) const {
        return sum([&](const Listed<Row>& element) {
            return element.ofVariant && level != Level::Feeder ? 0 : std::invoke(figure, element);
        });
    }

    Total part(const std::function<bool(const Row&)>& includes) const {
        Total result = *this;
        std::erase_if(result.elements, [&](const Listed<Row>* element) { return !includes(*element); });
        return result;
    }
};

/// The total of a column: the sum of a member or a function of the elements.
auto sumOf(auto figure) {
    return [figure](const auto& total) { return total.sum(figure); };
}

auto sumWithoutVariantsOf(auto figure) {
    return [figure](const auto& total) { return total.sumWithoutVariants(figure); };
}

/// The figure whose sum is the number of elements.
inline constexpr auto one = [](const auto&) { return 1; };

template <class Row>
struct ListingColumn {
    std::vector<HeadingCell> heading;
    std::function<CellValue(const Listed<Row>&)> value;
    std::function<CellValue(const Total<Row>&)> total; ///< none leaves the total rows empty
    std::string format;
    std::function<void(const Listed<Row>&, SheetRange)> mark; ///< styles the cell of an element
};

/// A column whose total is the sum of its values.
template <class Row>
ListingColumn<Row> summed(std::vector<HeadingCell> heading, auto figure, std::string format = {}) {
    return {std::move(heading), figure, sumOf(figure), std::move(format)};
}

template <class Row>
ListingColumn<Row> summedWithoutVariants(std::vector<HeadingCell> heading, auto figure,
                                         std::string format = {}) {
    return {std::move(heading), figure, sumWithoutVariantsOf(figure), std::move(format)};
}

/// A row under a total that shows a part of it.
template <class Row>
struct Share {
    QString label;
    std::function<bool(const Row&)> includes;
    std::function<bool(const Total<Row>& whole)> isShown;
    std::function<void(SheetRange)> mark;
};

template <class Row>
struct Listing {
    std::vector<Centre> centres;
    bool withDistrictTotal = true;
    std::function<std::vector<Row>(const Feeder&)> elementsOf;

    int lastHeadingRow = 5;
    std::vector<ListingColumn<Row>> columns;
    ColumnRef labelColumn = "B";  ///< names the centres, feeders and totals
    ColumnRef remarkColumn = "E"; ///< tells of a variant or a series feeder
    std::vector<Share<Row>> shares;

    bool boldFeederTotals = true;
    /// These add to the rows of centres, feeders and elements.
    std::function<void(const Centre&, SheetRange)> markCentre;
    std::function<void(const Feeder&, SheetRange)> markFeeder;
    std::function<void(const Row&, SheetRange)> markElement;

    /// Stands under the table when it holds a variant feeder. A listing without one keeps no row for it.
    QString variantNote;
};

inline constexpr const char* lengthsWithoutVariants =
    "Суммы длин линий рассчитаны без учета вариантов фидеров";

} // namespace tiz::tiz10
