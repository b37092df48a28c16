#include "tiz10/calc/totals/reported_feeder.h"

#include "tiz10/core/context.h"

#include <utility>

namespace tiz::tiz10 {
namespace {

// The parts of the losses above the norm that can be counted on as savings.
constexpr double attainableLoadSaving = 0.8;
constexpr double attainableNoLoadSaving = 0.9;

/// The part of the losses that lies above the norm, when `overNorm` is their ratio to it.
double aboveNorm(double overNorm, double losses) {
    return overNorm > 1 ? (overNorm - 1) / overNorm * losses : 0;
}

} // namespace

LossReportRow reportedFeeder(const Feeder& feeder, const Options& options) {
    auto row = convertRow<LossReportRow>(feeder);
    row.kod = ReportRowKind::Feeder;
    row.enerp = options.p_tranz ? std::exchange(row.w_stor, 0) : options.corrected(feeder.enerp);
    row.ener04 = reportedLowVoltageSupply(feeder, options);
    row.garp = aboveNorm(feeder.tok_real, feeder.dwp_suml - feeder.dwp_suml1) * attainableLoadSaving;
    row.garxx = aboveNorm(feeder.xx_real, feeder.dwp_sumxx - feeder.dwp_sumxx1) * attainableNoLoadSaving;
    row.sum_lin = feeder.dl_bal;
    row.sum_tr = feeder.st_bal;
    row.p04 = feeder.p_sum * feeder.dola04a / 100;
    row.dwp041 = feeder.dp041;
    return row;
}

double reportedLowVoltageSupply(const Feeder& feeder, const Options& options) {
    return options.corrected(feeder.ener04) + feeder.gen04;
}

} // namespace tiz::tiz10
