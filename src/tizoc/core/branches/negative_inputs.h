#pragma once

#include "platform/base/files.h"
#include "shared/negative_value.h"
#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/catalogues.h"

#include <optional>

/// The values of the branches and the catalogues that cannot be negative. The forms refuse a minus as it is
/// typed, the imports refuse a file or workbook that holds one, and the parameter calculation and the power
/// flow name what holds one after all, since older folders and files edited elsewhere come in as they are.
///
/// R and X of a branch are not among them: the star branch of a three-winding transformer and series
/// compensation have negative ones. Nor is the reactance of a catalogue entry, for the same reason.
namespace tiz::tizoc {

/// A catalogue entry as messages name it: "АС-185 (110 кВ)".
QString markAndClass(const QString& mark, const QString& classText);

// Whom a value belongs to, as the words after "для" name it: "ветви 1 - 2".
QString holderOf(const Branch& branch);
QString holderOf(const Wire& wire);
QString holderOf(const TransformerType& transformer);

/// The first negative length of the sections of a line; nothing for a transformer.
std::optional<NegativeValue> negativeLength(const Branch& branch);
/// The first negative length, number of units, cross-section or rating of a branch.
std::optional<NegativeValue> negativeInput(const Branch& branch);
std::optional<NegativeValue> negativeInput(const Wire& wire);
std::optional<NegativeValue> negativeInput(const TransformerType& transformer);

/// The message about a catalogue entry that holds a negative value; empty when it holds none or is missing.
template <class Entry>
QString negativeCatalogueValue(const Entry* entry) {
    const std::optional<NegativeValue> negative = entry ? negativeInput(*entry) : std::nullopt;
    return negative ? negativeValueMessage(*negative, "В справочнике для " + holderOf(*entry)) : QString();
}

/// The message about the first row of a table file that holds a negative value; empty when none does.
template <class Row>
QString firstNegativeRow(const std::vector<Row>& rows, const QString& path) {
    for (const Row& row : rows) {
        if (const std::optional<NegativeValue> negative = negativeInput(row))
            return negativeValueMessage(*negative, "В файле " + shownPath(path) + " для " + holderOf(row));
    }
    return {};
}

} // namespace tiz::tizoc
