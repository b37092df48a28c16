#pragma once

#include "tiz10/core/catalogues.h"
#include "tiz10/core/input_limits.h"

#include <optional>

/// The values that a catalogue row cannot take, as the inputs of an object cannot (input_limits.h): the forms
/// refuse them as they are typed, data sets and other databases may not bring them in, and a scheme that uses
/// a row that holds one after all, from an older folder or a file edited elsewhere, is not calculated.
namespace tiz::tiz10 {

/// The words that tell where a catalogue row is, before what the row is.
constexpr char inCatalogue[] = "В справочнике для";

/// `where` and the row, as in "В справочнике для провода AC- 35 задано отрицательное значение: активное
/// сопротивление = -1.5"; none when the row holds no negative value.
std::optional<QString> negativeCatalogueValue(const Wire& wire, const QString& where = inCatalogue);
std::optional<QString> negativeCatalogueValue(const Transformer& transformer,
                                              const QString& where = inCatalogue);

/// The same of the first of the rows that holds one.
template <class Row>
std::optional<QString> negativeCatalogueValue(const std::vector<Row>& rows,
                                              const QString& where = inCatalogue) {
    for (const Row& row : rows) {
        if (std::optional<QString> message = negativeCatalogueValue(row, where))
            return message;
    }
    return std::nullopt;
}

/// Of each catalogue row that the sections use, once, in the order of the sections.
QStringList negativeCatalogueValues(const std::vector<FeederSection>& sections, const Catalogue<Wire>& wires,
                                    const Catalogue<Transformer>& transformers);
/// The main and the neutral wires of 0.4 kV sections.
QStringList negativeCatalogueValues(const std::vector<LineSection>& sections, const Catalogue<Wire>& wires,
                                    const QString& where = inCatalogue);

} // namespace tiz::tiz10
