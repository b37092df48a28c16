#include "tizoc/core/branches/restoration.h"

#include "tizoc/core/voltage_classes.h"

#include <algorithm>
#include <array>

namespace tiz::tizoc {

namespace {

// Resistivity of steel-cored aluminium, ohm·mm²/km, and what stands for it in a double circuit.
constexpr double resistivity = 31;
constexpr double doubleCircuitResistivityForSection = 16.5;
constexpr double doubleCircuitResistivity = 16;

constexpr double longestLine = 999;   // km
constexpr double busbarSection = 900; // mm²

/// What is typical of the overhead lines of a voltage class.
struct TypicalLine {
    double bc0;             ///< susceptance, µS/km
    double x0;              ///< reactance, ohm/km
    double smallestSection; ///< mm²
    double kmPerOhm;        ///< length of the thinnest wire per ohm of resistance
};

TypicalLine typicalLine(double kV) {
    if (kV <= 25)
        return {2.5, 0.42, 25, 0.8};
    if (kV < 80)
        return {2.5, 0.42, 70, 2.25};
    if (kV < 170)
        return {2.6, 0.41, 120, 4};
    return {2.65, 0.43, 240, 8};
}

double standardSection(double estimate) {
    static constexpr std::array bounds{27, 40, 60, 80, 105, 130, 170, 210, 260, 330, 450};
    static constexpr std::array sections{25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500};
    return sections[std::upper_bound(bounds.begin(), bounds.end(), estimate) - bounds.begin()];
}

/// What the parameters of a line say about how it is built.
struct LineShape {
    double section; ///< standard cross-section, mm²
    bool doubleCircuit;
    double lengthBySusceptance; ///< km
    double reactance;           ///< the line's own, or an estimate when it has none, ohm
};

LineShape shapeOf(const Branch& line) {
    const TypicalLine typical = typicalLine(classVoltage(line.unom));
    const double r = line.r_vet;
    const double byB = -line.b_vet / typical.bc0;
    const double byX = line.x_vet / typical.x0;
    const double byR = typical.kmPerOhm * r;

    double length = std::max({byB, byX, byR});
    if (byB > byX + byR && byX + byR > 0)
        length /= 2;

    // Two circuits double the susceptance and halve the impedance.
    const bool lacksReactance = line.x_vet == 0 && r >= 0 && line.b_vet < 0;
    const bool doubleCircuit = r > 0 && byB > 3 * (lacksReactance ? byR : byX);
    const double rho = doubleCircuit ? doubleCircuitResistivityForSection : resistivity;
    const double section = r > 0 ? length * rho / r : 0;
    return {standardSection(std::max(section, typical.smallestSection)), doubleCircuit, byB,
            lacksReactance ? length * typical.x0 : line.x_vet};
}

struct LineEstimate {
    QString mark;
    double section;    ///< mm²
    double length;     ///< km
    double resistance; ///< ohm
};

const Wire* steelAluminiumWire(const std::vector<Wire>& wires, double section) {
    const auto found = std::ranges::find_if(wires, [&](const Wire& wire) {
        // The mark is met in Latin and in Cyrillic letters.
        return wire.s_prov == section && (wire.name.startsWith("AC") || wire.name.startsWith("АС"));
    });
    return found != wires.end() && found->zx != 0 ? &*found : nullptr;
}

/// The reactance of series compensation is negative, and so is a length estimated from it: such a line has
/// no length, and so no resistance either.
LineEstimate lineOf(const QString& mark, double section, double length, double ohmPerKm) {
    const double kept = std::max(length, 0.0);
    return {mark, section, kept, ohmPerKm * kept};
}

LineEstimate estimateLine(const LineShape& shape, const std::vector<Wire>& wires) {
    const double section = shape.section;
    LineEstimate line =
        lineOf(QString("АС-%1").arg(section), section, shape.lengthBySusceptance, resistivity / section);
    if (const Wire* wire = steelAluminiumWire(wires, section))
        line = lineOf(wire->name, section, shape.reactance / wire->zx, wire->zr);
    if (!shape.doubleCircuit)
        return line;
    return lineOf("2*" + line.mark, section, line.length / 2, doubleCircuitResistivity / section);
}

void restoreLine(Branch& line, const Catalogues& catalogues) {
    LineEstimate estimate{"ШС", busbarSection, 0, 0};
    if (line.r_vet != 0 || line.x_vet != 0 || line.b_vet != 0) {
        const LineShape shape = shapeOf(line);
        estimate = estimateLine(shape, catalogues.wires(line.unom));
        line.x_vet = shape.reactance;
    }
    const double length = std::min(estimate.length, longestLine);
    const bool enteredLengthFits = line.dlina > 0.9 * length && line.dlina < 1.1 * length;
    if (!enteredLengthFits)
        line.dlina = length;
    if (line.r_vet == 0)
        line.r_vet = estimate.resistance;
    line.s_prov = estimate.section;
    line.marka = estimate.mark;
}

/// How far a catalogue entry may lie from a branch.
struct Tolerance {
    double rShare;
    double xShare;
    double xOhm;

    bool admits(const TransformerType& type, const Branch& branch) const {
        return type.r_t > (1 - rShare) * branch.r_vet && type.r_t < (1 + rShare) * branch.r_vet &&
               type.x_t > (1 - xShare) * branch.x_vet - xOhm && type.x_t < (1 + xShare) * branch.x_vet + xOhm;
    }
};

const TransformerType* similarTransformer(const Branch& branch, const Catalogues& catalogues) {
    static constexpr Tolerance tolerances[]{{0.05, 0.05, 1}, {0.1, 0.1, 2}, {0.15, 0.25, 3}};
    for (const Tolerance& tolerance : tolerances) {
        for (const TransformerType& type : catalogues.transformers(branch.unom)) {
            if (tolerance.admits(type, branch))
                return &type;
        }
    }
    return nullptr;
}

void restoreTransformer(Branch& branch, const Catalogues& catalogues) {
    const TransformerType* type = similarTransformer(branch, catalogues);
    branch.marka = type ? type->name : QString();
    branch.s_prov = type ? type->s_tr : 0;
    branch.dlina = branch.s_prov > 0 ? 1 : 0;
}

} // namespace

void restoreMark(Branch& branch, const Catalogues& catalogues) {
    if (branch.isLine())
        restoreLine(branch, catalogues);
    else
        restoreTransformer(branch, catalogues);
}

} // namespace tiz::tizoc
