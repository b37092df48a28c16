/*
 * Builds totals from two groups of columns: plain ones are added, uncertainties are combined as
 * the root of the sum of their squares. Each addition ends by deriving the remaining sums anew, so
 * a total is consistent after every member. `ClassTotals` sorts centres by voltage and uses the
 * same addition for its classes.
 */
#include "tiz10/calc/totals/combining.h"

#include "tiz10/calc/numerics/uncertainty.h"

#include <cmath>

namespace tiz::tiz10 {
namespace {

using Column = double LossTotals::*;
using T = LossTotals;

// `dwps`, `dwp_sum1` and `dwps1` stand in neither list, because `completeSums` derives them from
// the listed columns.
constexpr std::array<Column, 20> plainSums{
    &T::enerp,     &T::ener04,  &T::ener_stor, &T::w_stor,  &T::dwp_sumt, &T::dwp_suml, &T::dwp_sum,
    &T::dwp_sumxx, &T::dw_izol, &T::dwp04,     &T::p_sum,   &T::p04,      &T::dp_sumt,  &T::dp_suml,
    &T::dp_sumx,   &T::dp04,    &T::sum_tr,    &T::sum_lin, &T::tok_real, &T::xx_real};
constexpr std::array<Column, 4> uncertainties{&T::dwp_sumt1, &T::dwp_suml1, &T::dwp_sumxx1, &T::dwp041};

} // namespace

void completeSums(LossResults& losses) {
    losses.dwps = losses.dwp_sum + losses.dwp_sumxx + losses.dw_izol;
    // Must come before `dwps1`, which reads it.
    losses.dwp_sum1 = std::hypot(losses.dwp_sumt1, losses.dwp_suml1);
    losses.dwps1 = std::hypot(losses.dwp_sum1, losses.dwp_sumxx1, insulationUncertainty * losses.dw_izol);
}

void addMember(LossTotals& total, const LossTotals& member) {
    for (const Column column : plainSums)
        total.*column += member.*column;
    // Uncertainties of 3 and 4 give 5, not 7.
    for (const Column column : uncertainties)
        total.*column = std::hypot(total.*column, member.*column);
    completeSums(total);
}

LossReportRow totalRow(const QString& caption, int kind, const LossTotals& totals) {
    LossReportRow row;
    static_cast<LossTotals&>(row) = totals;
    row.name = caption;
    row.kod = kind;
    return row;
}

void ClassTotals::add(const ObjectLosses& centre) {
    constexpr double lowerBound = 8;  // kV
    constexpr double upperBound = 12; // kV
    if (centre.unom == lowerBound || centre.unom == upperBound) {
        unclassifiedSupply_ += centre.enerps;
        return;
    }
    LossTotals member = centre;
    // A class thus sums `enerps` in its `enerp`, and `supply` relies on this.
    member.enerp = centre.enerps;
    addMember(classes_[centre.unom < lowerBound ? 0 : centre.unom < upperBound ? 1 : 2], member);
}

double ClassTotals::supply() const {
    return classes_[0].enerp + classes_[1].enerp + classes_[2].enerp + unclassifiedSupply_;
}

} // namespace tiz::tiz10
