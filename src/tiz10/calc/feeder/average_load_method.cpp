/*
 * Calculates a feeder from one load flow at its average load and carries the result over to the
 * energy of the period and to maximum and minimum load by simple factors. Those factors are
 * derived once, at construction, from the fill or form factor of the load graph, and the checks,
 * the section results and the loss totals all draw on them. A calculation balances the model to
 * the supply, notes sections and losses in the feeder's row, and then settles the 0.4 kV supply
 * and its lines. That last step must stay last, because it reads the result code and the loss sums
 * that the earlier ones left in the row.
 */
#include "platform/base/text.h"
#include "tiz10/calc/feeder/feeder_method.h"
#include "tiz10/calc/feeder/feeder_results.h"
#include "tiz10/calc/feeder/model_builder.h"
#include "tiz10/calc/feeder/section_results.h"
#include "tiz10/calc/low_voltage/line_losses.h"
#include "tiz10/calc/numerics/load_balancing.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

/// What the method knows of the shape of a feeder's load.
struct LoadShape {
    int mode = GraphMode::FillFactor;
    double peakRatio = 1; ///< maximum over average load
    double lossRatio = 1; ///< mean load losses over those at the average load
    MethodUncertainty uncertainty;
};

constexpr double noLoadUncertainty = 0.1;
// What stands in for an impossible factor.
constexpr double defaultFillFactor = 0.8;
constexpr double defaultFormFactor = 1.05;
// Keeps 1 / fill bounded: the smallest factor accepted gives a peak ratio of 100.
constexpr double lowestFillFactor = 0.01;

LoadShape shapeFromFillFactor(double given) {
    const double fill = given < lowestFillFactor || given > 1 ? defaultFillFactor : given;
    return {GraphMode::FillFactor,
            1 / fill,
            squaredFormFactor(fill),
            {0.005 + square(0.25 - 0.2 * fill), noLoadUncertainty}};
}

// A form factor cannot be below 1, so a blank 0 also becomes 1.05, with a peak ratio of 3 · 1.05 −
// 2 = 1.15. A flat load of 1 gives exactly 1. The weekly factor raises the losses but not the
// peak.
LoadShape shapeFromFormFactor(double given, double weeklyFactor) {
    const double form = given < 1 ? defaultFormFactor : given;
    return {GraphMode::FormFactor, 3 * form - 2, form * weeklyFactor, {0.0045, noLoadUncertainty}};
}

// The feeder's own factor counts when its `ind_graf` is set, otherwise the centre's. The centre
// keeps its factor in `k_zapol` in both modes, so the meaning of that field depends on
// `tip_graph`.
LoadShape shapeOf(const FeederCase& c) {
    const Centre& centre = c.run.centre;
    const Feeder& feeder = c.feeder;
    if (centre.tip_graph == GraphMode::FillFactor)
        return shapeFromFillFactor(feeder.ind_graf ? feeder.k_zapol : centre.k_zapol);
    // Any mode other than the fill factor ends here, a centre without a mode included.
    return shapeFromFormFactor(feeder.ind_graf ? feeder.k_zapr : centre.k_zapol, c.run.weeklyFactor);
}

/// The part of a flow that is left without its constant part; 1 when the flow is too small to tell.
double variableShare(double supply, double constant) {
    constexpr double margin = 0.1;
    // The margin keeps the share from coming close to 0, since callers divide by it: 2 with a
    // constant part of 0.1 gives 0.95, but 0.15 with the same part gives 1. The zero test is
    // needed for a constant part below −0.1, where a supply of 0 would pass the second test and
    // become a divisor.
    return supply != 0 && supply > constant + margin ? 1 - constant / supply : 1;
}

class AverageLoadMethod : public FeederMethod {
public:
    explicit AverageLoadMethod(FeederCase& feederCase)
        : case_(feederCase), feeder_(feederCase.feeder), centre_(feederCase.run.centre),
          options_(feederCase.run.options), shape_(shapeOf(feederCase)) {
        // What follows writes the factor that the mode does not read, so the entered one stays as
        // it was. A form factor of 1.05, for example, puts 1 / 1.15 ≈ 0.87 into `k_zapol`.
        feeder_.vid_ras = shape_.mode;
        if (shape_.mode == GraphMode::FillFactor)
            feeder_.k_zapr = shape_.peakRatio;
        else
            feeder_.k_zapol = 1 / shape_.peakRatio;
        // Zero means not given. The voltages at minimum load and the 0.4 kV lines later use the
        // value filled in here.
        if (feeder_.k_min == 0)
            feeder_.k_min = centre_.k_min;
    }

    double unknownCrossSection() const override { return 240; }
    // With a form factor this is the equivalent fill factor, 1 / (3 · form − 2).
    double fillFactor() const override { return 1 / shape_.peakRatio; }

    // Replaces whatever the section held, so that a changed factor of the feeder reaches the
    // transformers without a graph of their own.
    void completeTransformer(FeederSection& section) const override {
        if (!section.ind_graf)
            section.k_zapol = fillFactor();
    }

    void checkTangent() override {
        if (case_.tangent > 2)
            case_.log << "** Заданный тангенс по фидеру превышает 2";
    }

    void checkReactiveSupply() override {
        constexpr double margin = 10;         // kvarh
        constexpr double smallestLoad = 0.01; // MW
        const double noLoad = reactiveNoLoad();
        const double needed = noLoad * case_.hours() / square(case_.run.busVoltage / centre_.unom);
        // Thousand kWh times tan φ times 1000 gives kvarh: 50 at 0.4 is 20 000.
        const double given = case_.supply * case_.tangent * kilo;
        if (given >= needed + margin)
            return;
        // `admit` turns away a feeder without days before it calls this check, so the hours are
        // not zero.
        const double load = case_.supply / case_.hours();
        // The tangent that covers the no-load power, plus 0.01: 200 kvar at 0.5 MW gives 0.41. A
        // load of 0.01 MW or less, zero included, shows 9.99 instead of a huge quotient. The
        // figure goes into the message alone.
        const double tangent = load > smallestLoad ? noLoad / kilo / load + 0.01 : 9.99;
        case_.log << " * Оценочные реактивные потери ХХ в фидере составляют " +
                         formatFixed(needed, 8).trimmed() + ", а заданный отпуск " +
                         formatFixed(given, 8).trimmed() + " квар*ч"
                  << " Расчет был производен с учетом фактических реактивных потерь. Расчетный тангенс=" +
                         formatFixed(tangent, 5, 2);
    }

    void onTransitRemoved(double rest, double load, double losses) override {
        case_.run.context.user.pause(formatFixed(rest, 8, 3) + formatFixed(load, 8, 3) +
                                     formatFixed(losses, 8, 5));
    }

    void calculate(const PreparedFeeder& prepared) override {
        const FeederModel& model = prepared.model;
        const FeederFlow flow = balanceToSupply(model, model.bases(), taskFor(prepared));
        // A collapsed flow does not end the calculation: the losses are still noted, while the
        // section results are cleared and the consumers' load counts as 0. The code is set here
        // because the 0.4 kV step reads it.
        feeder_.kod_ur = flow.collapsed() ? ResultCode::Failed : ResultCode::Ok;

        // MW times hours is thousand kWh. This sum covers the elements of consumers too, whereas
        // `noteLosses` takes the utility's own.
        const double allLosses =
            flow.losses.load.real() * lossHours() + flow.losses.constant.real() * noLoadHours();
        // Without a supply to balance to, the supply is built up from the loads with given energy
        // and the losses: 0.5 MW over 720 h and losses of 15 make 375 thousand kWh.
        const bool derived = prepared.averageSupply == 0;
        const double supply =
            derived ? model.sumByClass(model.bases())[LoadClass::EnergyGiven] * case_.hours() + allLosses
                    : case_.supply;
        if (derived)
            noteDerivedSupply(case_, supply);

        if (flow.collapsed()) {
            case_.log << "**** Потеря напряжения в фидере превышает 50%. Проверьте данные о нагрузках";
            clearSectionResults(case_);
        } else {
            noteSections(model, flow, derived ? supply : prepared.averageSupply);
        }
        noteLosses(prepared, flow);
        // Maximum load in kW: 360 thousand kWh over 720 h is 0.5 MW on average, and 625 kW at a
        // peak ratio of 1.25.
        feeder_.p_sum = supply / case_.hours() * shape_.peakRatio * kilo;
        feeder_.xx_real = ratingRatio(flow);

        const double consumers = flow.collapsed() ? 0 : consumerLoad(model, flow) * case_.hours();
        passToLowVoltage(model.tree(), supply, supply - allLosses, consumers);
    }

private:
    /// Hours that turn the load losses at average load into the energy of the period.
    double lossHours() const {
        // The feeder's totals and the section energies both use these hours, so a factor changed
        // here moves them together. With a loss ratio of 1.2 and the other factors at 1, 720 h
        // count as 864 h.
        return case_.hours() * shape_.lossRatio * options_.pk_pn *
               graphKindFactor(options_.pigr == GraphKind::ActivePower);
    }
    // The shape of the graph has no part here, since no-load losses do not follow the load.
    double noLoadHours() const { return case_.hours() * options_.pk_px; }

    /// Estimate for the sections in service: no-load power of transformers less charging of cables, kvar.
    double reactiveNoLoad() const {
        double total = 0;
        for (const FeederSection& section : case_.sections) {
            if (section.podkt)
                continue;
            if (section.isTransformer())
                total += reactiveNoLoadOf(case_.run, section);
            else if (section.tip_lin)
                total -= case_.run.constants.cableReactiveFactor * cableSize(section);
        }
        // Negative where cable charging outweighs the transformers. A need below −10 kvarh then
        // lets any supply that is not negative pass the check without a warning.
        return total;
    }

    BalancingTask taskFor(const PreparedFeeder& prepared) const {
        return {.supplyKind = supplyKindOf(prepared.averageSupply),
                .supply = prepared.averageSupply,
                .tangent = case_.tangent,
                .busVoltage = case_.run.busVoltage,
                .lossEstimate = case_.lossEstimate(),
                .reactiveFactor = 0.85,
                .limits = {.nominalVoltage = centre_.unom, .highestVoltage = 2, .lowestSquare = 10}};
    }

    /// The regimes of maximum and minimum load are the average one scaled: voltage drops and the variable
    /// part of the flows grow with the load.
    void noteSections(const FeederModel& model, const FeederFlow& flow, double supply) {
        const double peak = shape_.peakRatio;
        const double activeShare = variableShare(supply, flow.losses.ownNoLoad);
        const double reactiveShare = variableShare(supply, flow.losses.constant.imag());
        // With the bus at 10.2 kV, a node at 10.0 kV and a peak ratio of 1.25, the drop at maximum
        // load is 0.25 kV.
        const auto peakDrop = [&](std::size_t node) {
            return (case_.run.busVoltage - flow.nodes[node].voltage) * peak;
        };
        const auto branchAt = [&](std::size_t node, Ends ends) {
            const NodeFlow& state = flow.nodes[node];
            // The no-load flow is taken out before scaling and added back unscaled, because it
            // does not grow with the load.
            const Power variable = (state.flow - state.noLoadFlow) * peak;
            const Power inner =
                Power(variable.real() / activeShare, variable.imag() / reactiveShare) + state.noLoadFlow;
            const double sending = centre_.umax - peakDrop(model.nodes()[node].parent);
            // A branch that starts at node 0 takes its whole flow times the peak ratio; the others
            // take the flow with the no-load part kept apart.
            return BranchAtPeak{.voltage = centre_.umax - peakDrop(node),
                                .sendingVoltage = sending,
                                .currentVoltage = sending,
                                .flow = (ends.from == 0 ? state.flow * peak : inner) * kilo};
        };
        notePeakResults(case_, model, flow,
                        {.loadScale = peak,
                         .dropReference = centre_.umax,
                         .densityLimit = 3,
                         .densityWarning = "* Cредняя плотность тока на участке ",
                         .loadingLimit = 1,
                         .loadingWarning = "* Cредняя расчетная загрузка тр-ра ",
                         .branchAt = branchAt});
        // The drop at minimum load is the one at maximum times `k_min`, so 0.25 kV at a factor of
        // 0.4 takes 0.1 kV off `umin`.
        noteMinimumVoltages(case_, model,
                            [&](std::size_t node) { return centre_.umin - peakDrop(node) * feeder_.k_min; });
        noteEnergies(case_, model, [&](std::size_t node) {
            return energiesOf(model, model.nodes()[node], flow.nodes[node]);
        });
        // Turns the drop at maximum load back into that at average load, 5 % into 4 % at a peak
        // ratio of 1.25. `checkVoltageLoss` later judges the reduced figure.
        if (options_.p_srdu)
            feeder_.d_u /= peak;
    }

    BranchEnergies energiesOf(const FeederModel& model, const FeederModel::Node& node,
                              const NodeFlow& state) const {
        const Power noLoad =
            (model.loadAt(node).noLoad - Power(0, state.charging)) * state.noLoadFactor * kilo;
        // Insulation losses run for the full hours, without the `pk_px` factor of the no-load
        // losses. The constant part is contained in `losses` as well, so the two must not be
        // added.
        const Power constant = noLoad * noLoadHours() + node.branch.insulation * case_.hours();
        return {.losses = state.loadLoss * kilo * lossHours() + constant,
                .constantLosses = constant,
                .flow = state.flow * kilo * case_.hours()};
    }

    void noteLosses(const PreparedFeeder& prepared, const FeederFlow& flow) {
        // Rounded before they are summed, so that the total matches its parts: 1.2344 and 2.3454
        // give 1.234 + 2.345 = 3.579, not 3.580.
        const OwnEnergyLosses energies{.lines = roundTo(flow.losses.ownLines * lossHours(), 3),
                                       .transformers = roundTo(flow.losses.ownTransformers * lossHours(), 3),
                                       .noLoad = flow.losses.ownNoLoad * noLoadHours()};
        noteEnergyLosses(case_, prepared, energies, shape_.uncertainty,
                         loadSpreadUncertainty(prepared.model, flow));
        // Load losses grow with the square of the load, hence 1.25² = 1.5625 at a peak ratio of
        // 1.25.
        notePowerLosses(case_, prepared.model, flow.losses, square(shape_.peakRatio));
    }

    /// The installed rating over the one that the maximum load needs. A shortage is judged without the
    /// losses.
    double ratingRatio(const FeederFlow& flow) const {
        const double head = headLoad(case_, flow);
        if (feeder_.st_sum <= 0 || head <= 0)
            return 1;
        // Dividing the rating by the peak ratio spares scaling the load: 1000 kVA at 1.25 is
        // compared as 800 with the average load. A head load of 300 gives 2.67, which is stepped
        // down to 2.5.
        const double ratingAtAverage = feeder_.st_sum / shape_.peakRatio;
        if (ratingAtAverage >= head)
            return ratingStepBelow(ratingAtAverage / head);
        // If 800 falls short of a head load of 900 but the loads alone are 850, the ratio is 0.94.
        // Loads of 790 would give more than 1, which the cap prevents.
        const double loads = flow.totalLoad().real() * kilo * apparentPerActive(case_.tangent);
        return std::min(1.0, ratingAtAverage / (loads > 0 ? loads : head));
    }

    /// Decides the 0.4 kV supply and calculates the lines. All arguments are in thousand kWh and include the
    /// load correction: `delivered` is the supply less all losses, and `consumers` its part that goes to
    /// substations of consumers.
    void passToLowVoltage(const RadialTree& tree, double supply, double delivered, double consumers) {
        const double lowVoltage = decideLowVoltageSupply(supply, delivered, consumers);
        noteLowVoltageSupply(case_, lowVoltage);
        // With `kol_uch` set the feeder's supply is not an entered one, so it may be raised to the
        // 0.4 kV supply. An entered supply is left alone and the excess is logged.
        if (lowVoltage > supply && feeder_.kol_uch)
            noteDerivedSupply(case_, lowVoltage);
        else if (lowVoltage > supply)
            logLowVoltageExcess(case_, lowVoltage, supply);
        if (const double losses = feeder_.dwp_sum + feeder_.dwp_sumxx; losses > supply)
            case_.log << " ** Потери в сети = " + formatFixed(losses, 9, 2).trimmed() +
                             " превышает отпуск в фидер = " + formatFixed(supply, 9, 2).trimmed();
        checkVoltageLoss(case_);

        // The function ignores the factor a line had, so every line gets that of the feeder.
        if (!calculateLines(case_, tree, [this](double) { return feeder_.k_min; })) {
            if (lowVoltage > 0)
                case_.log << missingLinesMessage();
        } else if (lowVoltage >= supply && options_.pvel && feeder_.kod_ur == ResultCode::Ok) {
            // Where the lines take at least the whole supply, the feeder's supply becomes theirs
            // plus `dwp04`, for example 100 + 4 = 104. This has to wait until the lines are
            // calculated.
            noteDerivedSupply(case_, lowVoltage + feeder_.dwp04);
        }
    }

    /// The 0.4 kV supply to calculate the lines with, like the arguments with the load correction: the given
    /// energy or share, or what the 6-20 kV network leaves, which also takes the place of a given supply
    /// that is more than it leaves. Where the network's share is taken, the row holds what an earlier run
    /// gave, which no one has given.
    double decideLowVoltageSupply(double supply, double delivered, double consumers) {
        constexpr double tolerance = 0.1; // thousand kWh
        // `p_tranz` makes the given energy count, whatever source the row names.
        const int source = options_.p_tranz ? int{LowVoltageSupply::GivenEnergy} : feeder_.ras_doli;
        const double calculated = energyLeft(delivered, consumers);
        // Noted even when a given supply is used in the end: 300 out of 400 is 75 %.
        feeder_.dola04a = percent(calculated, supply);
        if (source >= LowVoltageSupply::CalculatedShare)
            return calculated;
        // A share is taken from a supply that already has the load correction, while an entered
        // energy still needs it.
        const double given = source == LowVoltageSupply::GivenShare ? supply * feeder_.dola04 / 100
                                                                    : options_.corrected(feeder_.ener04);
        // With 300 delivered, a given 300.05 stands and 300.2 is replaced.
        if (given > delivered + tolerance) {
            case_.log << " *** Заданная энергия, отпущенная в сеть 0.4кВ = " + formatFixed(given, 10) +
                             " превышает расчетное значение = " + formatFixed(delivered, 10)
                      << " Расчет потерь будет произведен по расчетному значению";
            return calculated;
        }
        return given;
    }

    FeederCase& case_;
    // The case's own copy of the row; what is written here reaches the tables with
    // `FeederCase::store`.
    Feeder& feeder_;
    const Centre& centre_;
    const Options& options_;
    LoadShape shape_;
};

} // namespace

// The method keeps references into `feederCase`, which must therefore outlive it.
std::unique_ptr<FeederMethod> balans(FeederCase& feederCase) {
    return std::make_unique<AverageLoadMethod>(feederCase);
}

} // namespace tiz::tiz10
