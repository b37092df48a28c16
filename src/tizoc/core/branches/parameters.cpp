#include "tizoc/core/branches/parameters.h"

#include "tizoc/core/branches/negative_inputs.h"
#include "tizoc/core/voltage_classes.h"

#include <algorithm>

namespace tiz::tizoc {

namespace {

constexpr double lowestClassVoltage = 0.1;       // kV
constexpr double microsiemensPerKilowatt = 1000; // at 1 kV

void ensureClass(Branch& branch) {
    if (classVoltage(branch.unom) < lowestClassVoltage)
        branch.unom = defaultClass;
}

void calculateLine(Branch& line, const Catalogues& catalogues) {
    const double kV = classVoltage(line.unom);
    line.r_vet = line.x_vet = line.g_vet = line.b_vet = 0;
    for (const LineSection& section : line.sections()) {
        const Wire* wire = catalogues.wire(section.mark, line.unom);
        if (!wire)
            continue;
        line.r_vet += wire->zr * section.length;
        line.x_vet += wire->zx * section.length;
        line.b_vet -= wire->bx * section.length;
        line.g_vet += wire->izol * section.length / (kV * kV) * microsiemensPerKilowatt;
    }
    const Wire* first = catalogues.wire(line.marka, line.unom);
    line.s_prov = first ? first->s_prov : 0;
}

void calculateTransformer(Branch& branch, const TransformerType& type) {
    const Shunt shunt = shuntOf(type, classVoltage(type.unom));
    // The further windings of a three-winding unit have neither shunt nor rating.
    const bool countsAsUnit = shunt.b > 0 || shunt.g > 0 || type.s_tr > 0;
    branch.r_vet = type.r_t;
    branch.x_vet = type.x_t;
    branch.s_prov = type.s_tr;
    branch.g_vet = countsAsUnit ? shunt.g : 0;
    branch.b_vet = countsAsUnit ? shunt.b : 0;
    branch.dlina = countsAsUnit ? 1 : 0;
}

bool isBlank(const QString& mark) {
    return mark.trimmed().isEmpty();
}

/// Why a mark that the branch names cannot be used: it is gone from the catalogue, or its entry holds a
/// negative value. Empty when it can be used, or when no mark is named.
template <class Entry>
QString refusalOfEntry(const Entry* entry, const char* kind, const QString& mark, const QString& classText) {
    if (!entry && !isBlank(mark))
        return QString(kind) + " " + markAndClass(mark, classText) + " не найден в справочнике";
    return negativeCatalogueValue(entry);
}

/// Why the branch, whose class is settled, cannot be worked out; empty when it can. A line that lost a
/// section would come out shorter than it is.
QString refusal(const Branch& branch, const Catalogues& catalogues) {
    if (branch.isTransformer())
        return refusalOfEntry(catalogues.transformer(branch.marka, branch.unom), "Трансформатор",
                              branch.marka, branch.unom);
    if (const std::optional<NegativeValue> negative = negativeLength(branch))
        return negativeValueMessage(*negative, "Для " + holderOf(branch));
    for (const LineSection& section : branch.sections()) {
        const Wire* wire = catalogues.wire(section.mark, branch.unom);
        // A section of no length adds nothing, so the mark left in it does not matter.
        if (!wire && section.length == 0)
            continue;
        if (QString refused = refusalOfEntry(wire, "Провод", section.mark, branch.unom); !refused.isEmpty())
            return refused;
    }
    return {};
}

} // namespace

QString ras_rx(Branch& branch, const Catalogues& catalogues) {
    Branch settled = branch;
    ensureClass(settled);
    if (QString refused = refusal(settled, catalogues); !refused.isEmpty())
        return refused;
    branch = settled;
    if (branch.isLine())
        calculateLine(branch, catalogues);
    else if (const TransformerType* type = catalogues.transformer(branch.marka, branch.unom))
        calculateTransformer(branch, *type);
    return {};
}

QString recalculateIfMarked(Branch& branch, const Catalogues& catalogues) {
    const auto isMarked = [](const LineSection& section) { return !isBlank(section.mark); };
    if (branch.isTransformer() || std::ranges::any_of(branch.sections(), isMarked))
        return ras_rx(branch, catalogues);
    ensureClass(branch);
    return {};
}

} // namespace tiz::tizoc
