#pragma once

#include "tiz10/core/rows/reports.h"

namespace tiz::tiz10 {

/// A row of a loss summary with its mean losses, or with them moved to one end of their uncertainty. Reports
/// and sheets take their figures from here. Energies are in thousand kWh and powers in kW.
struct LossEstimate {
    enum Side { Minimum = -1, Mean, Maximum };

    const LossReportRow& row;
    Side side = Mean;

    double lines() const { return row.dwp_suml + moved(row.dwp_suml1); }
    double transformers() const { return row.dwp_sumt + moved(row.dwp_sumt1); }
    double load() const { return row.dwp_sum + moved(row.dwp_sum1); }
    double noLoad() const { return row.dwp_sumxx + moved(row.dwp_sumxx1); }
    double insulation() const;
    /// The losses that do not depend on the load.
    double constant() const { return noLoad() + insulation(); }
    /// All losses of the 6-20 kV network.
    double network() const { return row.dwps + moved(row.dwps1); }
    double lowVoltage() const { return row.dwp04 + moved(row.dwp041); }
    double all() const;

    double networkPower() const { return row.dp_suml + row.dp_sumt + row.dp_sumx; }
    double lowVoltagePower() const { return row.dp04; }
    double allPower() const { return networkPower() + lowVoltagePower(); }

    bool isFeeder() const { return row.kod == ReportRowKind::Feeder; }

private:
    double moved(double uncertainty) const { return static_cast<int>(side) * uncertainty; }
};

/// One of the losses of an estimate in per cent of one of its supplies; 0 when there is no supply.
struct LossPercent {
    double (LossEstimate::*losses)() const;
    double LossReportRow::*base;
    bool capped = false; ///< held between 0 and 100

    double operator()(const LossEstimate& estimate) const;
};

inline LossPercent cappedPercent(double (LossEstimate::*losses)() const, double LossReportRow::*base) {
    return {losses, base, true};
}

} // namespace tiz::tiz10
