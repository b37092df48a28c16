/*
 * Evaluates the loss figures that need rounding or combined uncertainties, and expresses a chosen
 * figure in per cent of a supply.
 */
#include "tiz10/calc/totals/loss_estimate.h"

#include "platform/base/numbers.h"
#include "tiz10/calc/numerics/uncertainty.h"

#include <algorithm>
#include <cmath>

namespace tiz::tiz10 {

double LossEstimate::insulation() const {
    return side == Mean ? row.dw_izol : roundTo(row.dw_izol + moved(insulationUncertainty * row.dw_izol), 3);
}

double LossEstimate::all() const {
    // At either end this differs from `network()` plus `lowVoltage()`, because the uncertainties
    // combine by squares.
    return row.dwps + row.dwp04 + moved(std::hypot(row.dwps1, row.dwp041));
}

double LossPercent::operator()(const LossEstimate& estimate) const {
    const double value = percent((estimate.*losses)(), std::max(0.0, estimate.row.*base));
    return capped ? std::clamp(value, 0.0, 100.0) : value;
}

} // namespace tiz::tiz10
