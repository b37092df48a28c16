#pragma once

#include "tiz10/calc/feeder/feeder_case.h"
#include "tiz10/calc/numerics/feeder_model.h"

#include <memory>

namespace tiz::tiz10 {

/// A feeder's model, and what became of its supply while the transit consumers were met.
struct PreparedFeeder {
    FeederModel model;
    double averageSupply = 0; ///< MW; without transit, when that is left out
    double w_stor = 0; ///< transit energy or, when transit is left out, the supply without it; thousand kWh
};

/// The steps in which the two methods of calculating a feeder differ, in the order in which they come.
/// An object serves one feeder, and writes into its `FeederCase`.
class FeederMethod {
public:
    virtual ~FeederMethod() = default;

    /// Of a wire that the catalogue lacks, mm².
    virtual double unknownCrossSection() const = 0;
    /// Of the substations that have none of their own.
    virtual double fillFactor() const = 0;
    /// Lets the method note its own defaults in a transformer section.
    virtual void completeTransformer(FeederSection&) const {}

    virtual void checkTangent() = 0;
    /// Warns when the transformers alone need more reactive energy than the feeder is said to take.
    virtual void checkReactiveSupply() = 0;
    /// Whether the method has all it needs; if not, it has logged why.
    virtual bool isReady() { return true; }

    /// A transformer section has become the next load of the model.
    virtual void onLoad(const FeederSection&) {}
    /// A transit load and its share of the losses have been taken out of the supply, leaving `rest`; MW.
    virtual void onTransitRemoved(double /*rest*/, double /*load*/, double /*losses*/) {}

    /// Finds and notes the results of the feeder, of its sections and of its 0.4 kV lines.
    virtual void calculate(const PreparedFeeder& prepared) = 0;
};

/// The average-load method: one load flow, whose losses the form factor of the load graph turns into energy.
std::unique_ptr<FeederMethod> balans(FeederCase& feederCase);

/// The daily-graph method: a load flow for each hour of a typical day.
std::unique_ptr<FeederMethod> balgraf(FeederCase& feederCase);

} // namespace tiz::tiz10
