/*
 * Calculates a feeder hour by hour along its daily load graph and sums the hours into energy
 * losses for the period. isReady picks the feeder's graph and turns down one that is absent,
 * negative or empty; buildModel then calls onLoad per transformer in service, which lines up one
 * graph with each load. calculate scales the loads by these graphs, balances each hour to the
 * supply, and stops at the first voltage collapse. Power results come from the peak hour and
 * minimum voltages from the lowest one. The order matters, because later steps read graph_ and
 * loadGraphs_ without checking them.
 */
#include "platform/base/text.h"
#include "tiz10/calc/feeder/feeder_method.h"
#include "tiz10/calc/feeder/feeder_results.h"
#include "tiz10/calc/feeder/model_builder.h"
#include "tiz10/calc/feeder/section_results.h"
#include "tiz10/calc/numerics/load_balancing.h"
#include "tiz10/core/input_limits.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

constexpr double meanStep = 100; // the graphs of substations are in per cent of their mean
constexpr MethodUncertainty hourlyUncertainty{.loadVariance = 0.003, .noLoad = 0.08};
// Takes the place of the spread found at the peak hour when a collapse has cut the calculation
// short.
constexpr double collapsedLoadSpread = 2.6;
constexpr double largestRatingRatio = 6.3;

/// A feeder's graph with its extreme hours, counted from 0.
struct FeederGraph {
    explicit FeederGraph(const LoadGraph& graph)
        : steps(graph.stup), sum(graph.sumOfSteps()),
          peakHour(std::ranges::max_element(steps) - steps.begin()) {
        // A graph that never falls below 100 has its minimum regime in the first hour.
        const auto lowest = std::ranges::min_element(steps);
        lowHour = *lowest < meanStep ? lowest - steps.begin() : 0;
        // Steps from 60 to 150 give 0.4. With steps from 110 to 130 the lowest counts as 100, so
        // the result is about 0.77 and not 0.85.
        minimumLoad = ratio(std::min(*lowest, meanStep), steps[peakHour]);
    }

    /// The load of an hour over the average load.
    double relativeLoad(std::size_t hour) const { return steps[hour] * hoursPerDay / sum; }

    // Must stay declared before peakHour: members are initialised in order of declaration, and the
    // initialiser of peakHour reads the steps.
    std::array<double, loadGraphSteps> steps;
    double sum;
    std::size_t peakHour;
    std::size_t lowHour = 0;
    double minimumLoad = 0; ///< over the maximum load
};

/// What the hours add up to over the period, thousand kWh.
struct PeriodEnergies {
    OwnEnergyLosses ownLosses;
    double allLosses = 0;
    double meteredLoads = 0;  ///< of the substations with a given energy
    double consumerLoads = 0; ///< of the substations that belong to consumers
    std::vector<BranchEnergies> branches;
};

// Hours are counted from 0 in the code and from 1 in messages, so hour 0 is shown as 1.
QString hourText(std::size_t hour) {
    return formatFixed(static_cast<double>(hour + 1), 2);
}

class HourlyMethod : public FeederMethod {
public:
    explicit HourlyMethod(FeederCase& feederCase)
        : case_(feederCase), feeder_(feederCase.feeder), centre_(feederCase.run.centre),
          options_(feederCase.run.options), graphs_(feederCase.run.context.tables.tip_gr) {}

    // refreshLine gives this cross-section to a line whose mark is not in the wire catalogue.
    double unknownCrossSection() const override { return 999; }
    double fillFactor() const override { return feeder_.k_zapol; }

    void checkTangent() override {
        if (case_.tangent > 1.5)
            case_.log << "** Заданный тангенс по фидеру превышает 1.5";
    }

    void checkReactiveSupply() override {
        double noLoad = 0;
        for (const FeederSection& section : case_.sections)
            noLoad += section.isTransformer() ? reactiveNoLoadOf(case_.run, section) : 0;
        // Both sides are in kvar. A supply of 720 thousand kWh over 720 hours with a tangent of
        // 0.5 gives 500 kvar to compare with the no-load sum. The check only logs; it changes no
        // input.
        if (case_.supply * case_.tangent * kilo / case_.hours() < noLoad)
            case_.log << " ** Реактивные потери ХХ тр-ров в фидере выше заданной реактивной энергии."
                      << "     Расчет для фидера будет произведен с учетом фактических реактивных потерь ХХ";
    }

    bool isReady() override {
        // The feeder's own graph number counts only when ind_graf is set, otherwise the centre's
        // does. A number of 0 from either source means graph 1.
        const int given = feeder_.ind_graf ? feeder_.nom_graf : centre_.nom_graf;
        const int number = given == 0 ? 1 : given;
        feederGraphId_ = graphs_.find({number});
        if (feederGraphId_ == noRow) {
            case_.log << "*** не найден типовой график номер" + formatFixed(number, 4);
            return false;
        }
        // Has to follow the search above, since it reads feederGraphId_, and precede the use of
        // the graph, whose extremes and sum assume steps of 0 or more.
        if (!hasNoNegativeGraph())
            return false;
        graph_.emplace(graphs_[feederGraphId_]);
        // relativeLoad divides by this sum, so a graph of zeros must not get past this point.
        if (graph_->sum <= 0) {
            logEmptyHour(0);
            return false;
        }
        // Zero means that no factor is given. The one found from the graph is written into the
        // feeder's row.
        if (feeder_.k_min == 0)
            feeder_.k_min = graph_->minimumLoad;
        return true;
    }

    /// Of the feeder's graph and of those of its substations.
    bool hasNoNegativeGraph() {
        std::vector<RowId> used{feederGraphId_};
        // A graph number that is not in the table yields noRow and is passed over here; onLoad
        // reports it for the transformers that enter the model.
        for (const FeederSection& section : case_.sections)
            used.push_back(section.isTransformer() && section.ind_graf ? graphs_.find({section.tip_graf})
                                                                       : noRow);
        for (const RowId id : used) {
            if (const auto negative = id == noRow ? std::nullopt : negativeInput(graphs_[id])) {
                const QString graph = "Типовой график номер" + formatFixed(graphs_[id].n_gr, 4);
                case_.log << "**** " + negativeValueMessage(*negative, graph) + ". Фидер не рассчитан";
                feeder_.kod_ur = ResultCode::Failed;
                return false;
            }
        }
        return true;
    }

    // ModelBuilder calls this once for each load, right after adding it, so entry i of loadGraphs_
    // belongs to load i. A call skipped or made twice would shift the graphs of all later loads.
    void onLoad(const FeederSection& section) override {
        RowId id = section.ind_graf ? graphs_.find({section.tip_graf}) : feederGraphId_;
        if (id == noRow) {
            case_.log << "*** не найден индивидуальный типовой график номер" +
                             formatFixed(section.tip_graf, 4);
            // The table has at least one row here, because isReady found the feeder's graph in it.
            id = graphs_.begin().id();
        }
        loadGraphs_.push_back(&graphs_[id]);
    }

    void calculate(const PreparedFeeder& prepared) override {
        const FeederModel& model = prepared.model;
        // addHour adds to these by node index, so there must be an entry for each node before the
        // first hour.
        energies_.branches.resize(model.nodes().size());
        bool collapsed = false;
        for (std::size_t hour = 0; hour < loadGraphSteps && !collapsed; ++hour)
            collapsed = !calculateHour(prepared, hour);

        // The peak hour may have been stored before a later hour collapsed, so its power losses
        // and section results are wiped, not just left unwritten.
        if (collapsed) {
            energies_.ownLosses = {};
            loadSpread_ = collapsedLoadSpread;
            notePowerLosses(case_, model, {}, 0);
            clearSectionResults(case_);
        } else {
            noteEnergies(case_, model, [this](std::size_t node) { return energies_.branches[node]; });
        }
        feeder_.vid_ras = GraphMode::HourlyGraphs;
        // Set before passToLowVoltage, which reads the code to decide whether a derived supply may
        // be noted.
        feeder_.kod_ur = collapsed ? ResultCode::Failed : ResultCode::Ok;
        noteEnergyLosses(case_, prepared, energies_.ownLosses, hourlyUncertainty, loadSpread_);
        passToLowVoltage(prepared);
    }

private:
    /// False after a voltage collapse.
    bool calculateHour(const PreparedFeeder& prepared, std::size_t hour) {
        const FeederModel& model = prepared.model;
        std::vector<double> bases = model.bases();
        // The bases are a fresh copy for each hour, so the factors do not pile up. A base of 0.4
        // MW at a step of 150 becomes 0.6 MW.
        for (std::size_t load = 0; load < bases.size(); ++load)
            bases[load] *= loadGraphs_[load]->stup[hour] / meanStep;
        const ByLoadClass classBases = model.sumByClass(bases);
        // Only a remark: the hour is still balanced and added to the sums.
        if (classBases.total() == 0 && prepared.averageSupply > 0)
            logEmptyHour(hour);

        const FeederFlow flow = balanceToSupply(model, bases, taskFor(prepared.averageSupply, hour));
        if (flow.collapsed()) {
            case_.log << "**** Потеря напряжения превышает 50% на " + hourText(hour) +
                             " ступени. Проверьте информацию о нагрузках";
            return false;
        }
        // Comes after the collapse check, so that the sums take in balanced hours only. The given
        // energies enter as they stood before balancing.
        addHour(model, flow, classBases[LoadClass::EnergyGiven]);
        if (hour == graph_->peakHour)
            notePeakHour(model, flow, classBases.total());
        if (hour == graph_->lowHour)
            noteMinimumVoltages(case_, model, [&](std::size_t node) { return flow.nodes[node].voltage; });
        return true;
    }

    // The supply of an hour is the average times its relative load: with steps that sum to 2400, a
    // step of 150 gives 1.5 times the average.
    BalancingTask taskFor(double averageSupply, std::size_t hour) const {
        return {.supplyKind = supplyKindOf(averageSupply),
                .supply = averageSupply * graph_->relativeLoad(hour),
                .tangent = case_.tangent,
                .busVoltage = busVoltage(averageSupply, hour),
                .lossEstimate = case_.lossEstimate(),
                .reactiveFactor = 0.9,
                .limits = {.nominalVoltage = centre_.unom, .highestVoltage = 1.5, .firstCheckedSweep = 3}};
    }

    /// The bus follows the load between its two given voltages; under a constant load it stands at nominal.
    double busVoltage(double averageSupply, std::size_t hour) const {
        const auto& steps = graph_->steps;
        const double range = steps[graph_->peakHour] - steps[graph_->lowHour];
        // Also guards the division below. A feeder without a given supply comes here too, whatever
        // its graph.
        if (averageSupply * range <= 0)
            return centre_.unom;
        // With voltages of 10 and 10.5 kV and steps from 60 to 160, a step of 110 lies halfway and
        // gives 10.25 kV.
        return centre_.umin + (centre_.umax - centre_.umin) * (steps[hour] - steps[graph_->lowHour]) / range;
    }

    /// The hour recurs on every day of the period.
    void addHour(const FeederModel& model, const FeederFlow& flow, double meteredLoad) {
        // Each step stands for one hour a day. Own line losses of 0.05 MW, over 30 days and with
        // both factors at 1, add 1.5 thousand kWh. The weekly factor bears on load losses; no-load
        // losses have their own hours, and loads and flows take the days alone.
        const double lossHours = case_.days * options_.pk_pn * case_.run.weeklyFactor;
        const double noLoadHours = case_.days * options_.pk_px;
        const LossSums& losses = flow.losses;
        energies_.ownLosses.lines += losses.ownLines * lossHours;
        energies_.ownLosses.transformers += losses.ownTransformers * lossHours;
        energies_.ownLosses.noLoad += losses.ownNoLoad * noLoadHours;
        energies_.allLosses += losses.load.real() * lossHours + losses.constant.real() * noLoadHours;
        energies_.meteredLoads += meteredLoad * case_.days;
        energies_.consumerLoads += consumerLoad(model, flow) * case_.days;
        for (std::size_t node = 0; node < flow.nodes.size(); ++node) {
            // lossesAt gives kW, so the branch energies build up in kWh, while the feeder's sums
            // above are in thousand kWh.
            const BranchLosses branch = lossesAt(model, flow, node);
            energies_.branches[node].losses += branch.total * lossHours;
            energies_.branches[node].constantLosses += branch.constant * noLoadHours;
            energies_.branches[node].flow += flow.nodes[node].flow * kilo * case_.days;
        }
    }

    void notePeakHour(const FeederModel& model, const FeederFlow& flow, double baseLoad) {
        notePowerLosses(case_, model, flow.losses, case_.run.weeklyFactor);
        feeder_.p_sum = baseLoad * kilo;
        feeder_.xx_real =
            std::min(largestRatingRatio, ratingStepBelow(shareOf(feeder_.st_bal, headLoad(case_, flow))));
        // Kept for noteEnergyLosses, which runs after the last hour.
        loadSpread_ = loadSpreadUncertainty(model, flow);

        const auto branchAt = [&](std::size_t node, Ends) {
            const NodeFlow& state = flow.nodes[node];
            // The drop in a transformer is measured from the voltage of its parent node, and the
            // current is found at the node's own voltage.
            return BranchAtPeak{.voltage = state.voltage,
                                .sendingVoltage = flow.nodes[model.nodes()[node].parent].voltage,
                                .currentVoltage = state.voltage,
                                .flow = state.flow * kilo};
        };
        notePeakResults(case_, model, flow,
                        {.dropReference = centre_.unom,
                         .densityLimit = 5,
                         .densityWarning = "** плотность тока на участке ",
                         .loadingLimit = 1.4,
                         .loadingWarning = "** Максимальная загрузка тр-ра ",
                         .branchAt = branchAt});
    }

    void passToLowVoltage(const PreparedFeeder& prepared) {
        const bool derived = prepared.averageSupply == 0;
        // With no supply given, it is what the metered substations took plus all losses: 100 and 8
        // thousand kWh make 108.
        const double supply = derived ? energies_.meteredLoads + energies_.allLosses : case_.supply;
        if (derived && feeder_.kod_ur == ResultCode::Ok)
            noteDerivedSupply(case_, supply);
        // The supply is never raised to it.
        if (const double lowVoltage = decideLowVoltageSupply(); lowVoltage > supply)
            logLowVoltageExcess(case_, lowVoltage, supply);
        checkVoltageLoss(case_);
        // A line without a minimum-load factor of its own, marked by 0, takes that of the feeder's
        // graph.
        calculateLines(case_, prepared.model.tree(),
                       [this](double own) { return own == 0 ? graph_->minimumLoad : own; });
    }

    /// The 0.4 kV supply that this run gives, with the load correction: the given energy, or a share of the
    /// feeder's supply, given or what the 6-20 kV network leaves of it. The row holds it for the lines.
    double decideLowVoltageSupply() {
        // Taking out transit overrides the feeder's own choice and makes the given 0.4 kV energy
        // count.
        const int source = options_.p_tranz ? int{LowVoltageSupply::GivenEnergy} : feeder_.ras_doli;
        const double fed = options_.corrected(feeder_.enerp);
        const double calculated = energyLeft(fed, energies_.consumerLoads + energies_.allLosses);
        // Noted whichever source is chosen, so the calculated share can be compared with a given
        // one.
        feeder_.dola04a = 100 * shareOf(calculated, fed);
        if (source >= LowVoltageSupply::CalculatedShare) {
            noteLowVoltageSupply(case_, calculated);
            return calculated;
        }
        // Stored without the load correction, which the return applies once. A supply of 500 with
        // a share of 80% stores 400.
        if (source == LowVoltageSupply::GivenShare)
            feeder_.ener04 = feeder_.enerp * feeder_.dola04 / 100;
        return options_.corrected(feeder_.ener04);
    }

    void logEmptyHour(std::size_t hour) {
        case_.log << "*** Нулевой график на " + hourText(hour) + " ступени";
    }

    FeederCase& case_;
    Feeder& feeder_;
    const Centre& centre_;
    const Options& options_;
    const Table<LoadGraph>& graphs_;

    RowId feederGraphId_ = noRow;
    // Empty until isReady has accepted the graph; all later steps dereference it unchecked.
    std::optional<FeederGraph> graph_;
    // These point into graphs_, so its rows must stay in place while the method is in use.
    std::vector<const LoadGraph*> loadGraphs_; ///< for every load of the model
    PeriodEnergies energies_;
    double loadSpread_ = 0;
};

} // namespace

// The method keeps references to the case and its feeder, so the case must outlive it.
std::unique_ptr<FeederMethod> balgraf(FeederCase& feederCase) {
    return std::make_unique<HourlyMethod>(feederCase);
}

} // namespace tiz::tiz10
