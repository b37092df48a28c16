/*
 * Screens the wire and transformer catalogues for impedances too high to be believable and returns
 * a warning text for each one found. Each row goes to the check overload for its type, which
 * derives a ceiling from the cross-section or the rating and appends to one shared list, wires
 * first. The tables are only read.
 */
#include "tiz10/core/catalogue_check.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "tiz10/core/tables.h"

namespace tiz::tiz10 {
namespace {

/// The highest believable resistance, ohm/km.
double impedanceLimit(const Wire& wire) {
    constexpr double referenceSection = 35; // mm²
    const double atReference = wire.mat_prov == Material::Copper  ? 0.6
                               : wire.mat_prov == Material::Steel ? 6
                                                                  : 1.35;
    // Inversely proportional to the section: 70 mm² of neither copper nor steel gives 1.35 * 35 /
    // 70 = 0.675.
    return atReference * referenceSection / wire.s_prov;
}

void check(const Wire& wire, QStringList& findings) {
    constexpr double usualReactance = 0.5; // ohm/km, believable for any cross-section
    // Without a positive section there is no limit to divide out, so the row is passed over.
    if (wire.s_prov <= 0)
        return;
    const double limit = roundTo(impedanceLimit(wire), 9);
    // Both bounds must be exceeded: at 120 mm² the limit is about 0.394, yet a reactance of 0.45
    // passes.
    if (wire.zx > limit && wire.zx > usualReactance)
        findings << "В справочнике задано завышенное реактивное сопротивление для провода " + wire.name;
    if (wire.zr > limit)
        findings << "В справочнике задано завышенное активное сопротивление для провода " + wire.name;
}

void check(const Transformer& transformer, QStringList& findings) {
    constexpr double shortCircuitVoltage = 7;           // %, the highest believable
    constexpr double tinyRating = 16, smallRating = 25; // kVA; such units have high impedances
    if (transformer.s_tr <= 0)
        return;
    const double kV = transformer.unom == VoltageClass::Kv6    ? 6.3
                      : transformer.unom == VoltageClass::Kv20 ? 20
                                                               : 10.5;
    // The factor 10 joins percent, kV and kVA into ohms: 400 kVA at 10.5 kV gives 10 * 7 * 110.25
    // / 400, about 19.3.
    const double limit = 10 * shortCircuitVoltage * square(kV) / transformer.s_tr; // ohm
    const QString which = formatFixed(kV, 4, 1) + "kV) " + transformer.name;
    if (transformer.x_t > limit && transformer.s_tr > tinyRating)
        findings << "В справочнике задано завышенное реактивное сопротивление для тр-ра (" + which;
    // Above 25 kVA resistance may reach only half the limit, so about 9.6 ohm for that 400 kVA
    // unit.
    if (transformer.r_t > (transformer.s_tr > smallRating ? limit / 2 : limit))
        findings << "В справочнике задано завышенное активное сопротивление для тр-ра (" + which;
}

} // namespace

QStringList implausibleImpedances(const Tables& tables) {
    QStringList findings;
    for (const Wire& wire : tables.kat_lin)
        check(wire, findings);
    for (const Transformer& transformer : tables.kat_tran)
        check(transformer, findings);
    return findings;
}

} // namespace tiz::tiz10
