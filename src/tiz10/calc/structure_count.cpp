/*
 * Sorts transformers and lines into the groups of a feeder's structure, and copies or sums whole
 * structures. Counting takes one element at a time; copying and summing run over lists of member
 * pointers.
 */
#include "tiz10/calc/structure_count.h"

#include <array>

namespace tiz::tiz10 {
namespace {

using Structure = FeederStructure;

constexpr double thinBelow = 40;  // mm²
constexpr double thickAbove = 90; // mm²

// These three lists decide what is copied and summed: a new column of the structure is ignored by
// both until it is entered here.
constexpr std::array counts{&Structure::kol_tr, &Structure::kol_trb, &Structure::kol_tro,
                            &Structure::kol_trob};
constexpr std::array ratings{&Structure::st_sum, &Structure::st_bal, &Structure::st_o, &Structure::st_ob};
constexpr std::array lengths{&Structure::dl_sum, &Structure::dl_bal, &Structure::dl_k,   &Structure::dl_kb,
                             &Structure::dl_35,  &Structure::dl_35b, &Structure::dl_35k, &Structure::dl_35kb,
                             &Structure::dl_90,  &Structure::dl_90b, &Structure::dl_90k, &Structure::dl_90kb,
                             &Structure::dl_ct,  &Structure::dl_ctb};

} // namespace

// One transformer can enter several groups. An own 250 kVA unit that is switched off adds 1 and
// 250 to all four pairs; a consumer's unit in service adds to the first alone.
void countTransformer(FeederStructure& structure, double rating, bool own, bool switchedOff) {
    const auto countIf = [rating](bool applies, int& number, double& total) {
        number += applies ? 1 : 0;
        total += applies ? rating : 0;
    };
    countIf(true, structure.kol_tr, structure.st_sum);
    countIf(own, structure.kol_trb, structure.st_bal);
    countIf(switchedOff, structure.kol_tro, structure.st_o);
    countIf(own && switchedOff, structure.kol_trob, structure.st_ob);
}

void countLine(FeederStructure& structure, const Wire& wire, double length, bool own) {
    const auto countIf = [length, own](bool applies, double& total, double& ownTotal) {
        total += applies ? length : 0;
        ownTotal += applies && own ? length : 0;
    };
    const bool cable = wire.tip_prov;
    countIf(true, structure.dl_sum, structure.dl_bal);
    countIf(cable, structure.dl_k, structure.dl_kb);
    // Both bounds are exclusive. A 35 mm² cable goes to the thin group and a 120 mm² one to the
    // thick, while 40, 50 or 90 mm² count in the totals alone.
    countIf(cable && wire.s_prov < thinBelow, structure.dl_35k, structure.dl_35kb);
    countIf(cable && wire.s_prov > thickAbove, structure.dl_90k, structure.dl_90kb);
    countIf(!cable && wire.s_prov < thinBelow, structure.dl_35, structure.dl_35b);
    countIf(!cable && wire.s_prov > thickAbove, structure.dl_90, structure.dl_90b);
    // Overlaps the groups by cross-section: a thin steel line counts here and in `dl_35`.
    countIf(!cable && wire.mat_prov == Material::Steel, structure.dl_ct, structure.dl_ctb);

    // Needs the sums above. With 2 km of cable the kind is `Cable`; another 3 km of overhead line
    // make it `Mixed`. Without any cable length the kind stays as it was.
    if (structure.dl_k > 0)
        structure.tip_fid = structure.dl_sum > structure.dl_k ? FeederKind::Mixed : FeederKind::Cable;
}

void takeTransformerCounts(FeederStructure& target, const FeederStructure& source) {
    for (const auto count : counts)
        target.*count = source.*count;
    for (const auto rating : ratings)
        target.*rating = source.*rating;
}

// The kind `tip_fid` isn't combined and stays that of `total`.
void addStructure(FeederStructure& total, const FeederStructure& feeder) {
    for (const auto count : counts)
        total.*count += feeder.*count;
    for (const auto rating : ratings)
        total.*rating += feeder.*rating;
    for (const auto length : lengths)
        total.*length += feeder.*length;
}

} // namespace tiz::tiz10
