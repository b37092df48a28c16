/*
 * Describes the kinds of energy losses as data, so that reports can loop over them and read any
 * bound in the same way.
 */
#include "tizoc/calc/methods/loss_kinds.h"

#include "tizoc/calc/methods/regime_energies.h"

namespace tiz::tizoc {

double LossKind::at(Bound bound, const EnergyLosses& row) const {
    // The bound's value is the sign of the uncertainty: a mean of 100 with 5 gives 95, 100 or 105.
    return row.*mean + static_cast<int>(bound) * uncertainty(row);
}

std::vector<LossKind> lossKinds() {
    using Row = EnergyLosses;
    // The insulation losses take their uncertainty as a fixed share of the mean; the other entries
    // read it from a field of the row.
    return {
        {"нагрузочные в линиях", &Row::pot_ple, &Row::pot_ple1},
        {"нагрузочные в трансформаторах", &Row::pot_pte, &Row::pot_pte1},
        {"холостого хода", &Row::pot_pxx, &Row::pot_pxx1},
        {"на корону", &Row::pot_kor, &Row::pot_kor1},
        {"в изоляции КЛ", &Row::pot_piz, [](const Row& row) { return insulationUncertainty * row.pot_piz; }},
        {"суммарные", &Row::pot_sum, &Row::pot_sum1}};
}

} // namespace tiz::tizoc
