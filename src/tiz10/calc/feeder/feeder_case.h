#pragma once

#include "tiz10/calc/numerics/phasor.h"
#include "tiz10/core/catalogues.h"
#include "tiz10/core/context.h"

#include <QStringList>
#include <array>
#include <vector>

namespace tiz::tiz10 {

/// What depends on the voltage class of a supply centre.
struct ClassConstants {
    double kt_tr;           ///< nominal ratio of the distribution transformers
    double reactanceFactor; ///< on the catalogue reactance of lines
    /// A cable's charging coefficient is `chargingBase` + `chargingSlope` · √(cross-section) · length.
    double chargingBase, chargingSlope;
    double cableReactiveFactor; ///< the same slope in the rough estimate of the no-load reactive power, kvar
    std::array<double, 11>
        kat_iz; ///< insulation losses of cables, Wh per km and day, by the steps of `kat_ss`

    /// Insulation losses of a cable, W/km, for its cross-section in mm².
    double insulationLoss(double crossSection) const;
};

/// What the feeders of one centre share during its calculation.
struct CentreCase {
    CentreCase(Context& programContext, const Centre& centreRow, int periodDays);

    Context& context;
    const Options& options;
    Centre centre;
    int kol_day; ///< days of the period
    Catalogue<Wire> wires;
    Catalogue<Transformer> transformers; ///< of the centre's voltage class
    ClassConstants constants;
    double busVoltage;   ///< equivalent voltage of the bus, kV
    double weeklyFactor; ///< `VDAY` of the period
};

/// One feeder during its calculation: copies of its rows, which go back to the tables at the end.
struct FeederCase {
    FeederCase(const CentreCase& centreCase, RowId feederId);
    void store() const;

    /// Hours of the period in which the feeder was switched on.
    double hours() const { return hoursPerDay * days; }
    /// A flow of P MW loses about this factor times P².
    double lossFactor() const;
    /// Rough load losses at the average load, MW.
    double lossEstimate() const { return lossFactor() * square(supply / hours()); }

    const CentreCase& run;
    RowId id;
    RowIds sectionIds;
    Feeder feeder;
    std::vector<FeederSection> sections;

    double tangent; ///< tan φ of the supply
    double days;    ///< in which the feeder was switched on
    double supply;  ///< metered energy with the load correction, thousand kWh; 0 when it is not given
    QStringList log;
};

} // namespace tiz::tiz10
