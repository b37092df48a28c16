/*
 * Writes the results of a balanced network back into the section rows and gathers the feeder's
 * voltage drop, head density and density ratio from them. A section finds its model node through
 * the tree; parallel lines share a node, so powers and energies are divided by their number.
 * PeakWriter handles the peak regime under limits given by the method, while separate functions
 * store minimum voltages and energies. Sections without a node are cleared by notePeakResults, and
 * the other two leave them alone.
 */
#include "tiz10/calc/feeder/section_results.h"

#include "platform/base/text.h"
#include "tiz10/calc/message_log.h"
#include "tiz10/calc/sections.h"
#include "tiz10/calc/transformer_taps.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

constexpr double amperesPerMvaAtOneKv = 577; // 1000 / √3
constexpr double pzmin = 1; // ohm, the fault's own impedance at the minimum short-circuit current
// Bounds the divisor of the fault currents, so a fault next to a strong source gives a finite
// value.
constexpr double lowestFaultImpedance = 0.1; // ohm
// At or below this voltage a node counts as dead and its sections get no current.
constexpr double lowestLiveVoltage = 1;      // kV
constexpr double economicDensity = 1;        // A/mm²

// The ranges within which results are stored.
constexpr double largestVoltage = 99;         // kV
constexpr double largestCurrent = 999;        // A
constexpr double largestFaultCurrent = 99999; // A
constexpr double lowestFlow = -9999;          // kW, kvar
constexpr double largestFlow = 99999;
constexpr double largestDensityRatio = 99;

// Gives nothing for a section out of service or one that feeds no node of the tree.
std::optional<std::size_t> nodeOf(const FeederModel& model, const FeederSection& section) {
    return section.podkt ? std::nullopt : model.tree().fedNode(endsOfSection(section));
}

void clearResults(FeederSection& section) {
    section.p_rab = section.q_rab = section.u_rab = section.u_rmn = 0;
    section.dp = section.dq = section.dpx = section.dqx = section.dpo = 0;
    section.dw = section.dwq = section.dwx = section.dwxq = section.wp_tek = section.wq_tek = 0;
    // A transformer keeps nagr, which is an input: baseLoad reads it as the given energy or load
    // factor.
    if (!section.isTransformer())
        section.i_rab = section.nagr = 0;
}

double limitedVoltage(double voltage) {
    return std::clamp(voltage, 0.0, largestVoltage);
}

/// The voltage that a section shows: a transformer's is that of its 0.4 kV side.
double shownVoltage(const FeederCase& c, FeederSection& section, double voltage) {
    if (!section.isTransformer())
        return limitedVoltage(voltage);
    // The corrected tap is stored in the row as well, so the voltage shown and the tap agree.
    section.n_otv = validTap(section.n_otv);
    // With a ratio of 25 and a tap that adds 5%, 10 kV is shown as 0.42 kV.
    return limitedVoltage(voltage) / c.run.constants.kt_tr * (1 + du_tr(section.n_otv) / 100);
}

/// Writes the sections one by one and gathers the feeder's figures from them.
class PeakWriter {
public:
    PeakWriter(FeederCase& feederCase, const FeederModel& model, const FeederFlow& flow,
               const PeakRules& rules)
        : case_(feederCase), model_(model), flow_(flow), rules_(rules) {
        // The total must be known before the first section is written, as each one stores its
        // share of it. Going by nodes counts a merged branch once.
        for (std::size_t node = 0; node < flow.nodes.size(); ++node)
            totalLosses_ += lossesAt(model, flow, node, rules.loadScale).total.real();
    }

    void write(FeederSection& section, std::size_t node) {
        // The ends are turned to follow the flow, so a start at node 0 means a head section.
        const Ends ends = model_.tree().alongFlow(endsOfSection(section));
        const BranchAtPeak peak = rules_.branchAt(node, ends);
        const BranchLosses losses = lossesAt(model_, flow_, node, rules_.loadScale);
        const double parallel = model_.nodes()[node].branch.parallel;
        const double apparentPower = std::abs(flow_.nodes[node].flow) / parallel;

        writePowers(section, peak.flow / parallel, {losses.total / parallel, losses.constant / parallel});
        writeVoltages(section, peak);
        writeFaultCurrents(section, model_.nodes()[node].path);
        // Must come before takeDensity, which divides the amperes stored here by the
        // cross-section.
        writeCurrent(section, flow_.nodes[node].voltage > lowestLiveVoltage ? apparentPower : 0,
                     peak.currentVoltage);
        // Without a rating or cross-section there is no loading or density to find, and a line
        // keeps its current in amperes.
        if (section.s_tran <= 0)
            return;
        if (section.isTransformer())
            checkLoading(section, apparentPower * kilo / section.s_tran);
        else
            takeDensity(section, losses.total.real(), ends.from == 0);
    }

    /// The mean, weighted by losses, of how far the lines exceed the economic current density, plus 1.
    double densityRatio() const {
        // A line at 1.5 A/mm² losing 4 kW and one at 0.8 losing 6 kW give 0.5 · 4 / 10 + 1 = 1.2.
        // When no line exceeds the economic density the result is 0, not 1.
        const bool exceeds = lineLosses_ > 0 && excessDensity_ > 0;
        return exceeds ? std::min(largestDensityRatio, excessDensity_ / lineLosses_ + 1) : 0;
    }

private:
    void writePowers(FeederSection& section, Power flow, const BranchLosses& losses) const {
        section.p_rab = std::clamp(flow.real(), lowestFlow, largestFlow);
        section.q_rab = std::clamp(flow.imag(), lowestFlow, largestFlow);
        section.dp = losses.total.real();
        section.dq = losses.total.imag();
        section.dpx = losses.constant.real();
        section.dqx = losses.constant.imag();
        // In per cent of the losses in all branches: 2 kW out of 40 is 5.
        section.dpo = std::min(100.0, 100 * shareOf(section.dp, totalLosses_));
    }

    void writeVoltages(FeederSection& section, const BranchAtPeak& peak) {
        // A transformer shows its own drop, a line the whole drop from the reference voltage. At a
        // nominal 10 kV, a line node at 9.6 kV against a reference of 10 gives 4%.
        const double reference = section.isTransformer() ? peak.sendingVoltage : rules_.dropReference;
        const double drop = percent(reference - limitedVoltage(peak.voltage), case_.run.centre.unom);
        // Only ever raises the feeder's value, so that must start from zero for the run. It takes
        // the drop before clamping, unlike the section.
        case_.feeder.d_u = std::max(case_.feeder.d_u, drop);
        section.d_u = std::clamp(drop, 0.0, 100.0);
        section.u_rab = shownVoltage(case_, section, peak.voltage);
    }

    void writeFaultCurrents(FeederSection& section, Impedance path) const {
        const Centre& centre = case_.run.centre;
        // The centre's own impedance is added to the path as a complex number before the magnitude
        // is taken.
        const double impedance =
            std::max(lowestFaultImpedance, std::abs(Impedance(centre.r_vn, centre.x_vn) + path));
        section.r_sum = path.real();
        section.x_sum = path.imag();
        // At 10 kV and 4 ohm the largest current is 1442.5 A; the fault's own 1 ohm lowers the
        // smallest to 1154 A.
        section.ikz_max = centre.unom / impedance * amperesPerMvaAtOneKv;
        section.ikz_min = centre.unom / (impedance + pzmin) * amperesPerMvaAtOneKv;
        if (section.isTransformer()) {
            // The transformer ratio carries the currents over to the 0.4 kV side.
            section.ikz_max = std::min(largestFaultCurrent, section.ikz_max * case_.run.constants.kt_tr);
            section.ikz_min *= case_.run.constants.kt_tr;
        }
    }

    void writeCurrent(FeederSection& section, double apparentPower, double voltage) {
        // 0.5 MVA at 10 kV with a load scale of 1 is about 28.9 A. A voltage of 0 would divide by
        // zero, so the largest storable current is taken.
        const double current =
            voltage > 0 ? apparentPower * rules_.loadScale / voltage * amperesPerMvaAtOneKv : largestCurrent;
        // Tested on the current before it is cut to the storable range, so the cut cannot hide an
        // excess.
        if (const double density = shareOf(current, section.s_tran); density > rules_.densityLimit)
            case_.log << rules_.densityWarning + branchText(endsOfSection(section)) + " " +
                             section.name.trimmed() + " более " + formatFixed(density, 4, 1) + " A/мм2";
        section.i_rab = std::min(current, largestCurrent);
    }

    /// A line of known cross-section shows its current density in place of its current.
    void takeDensity(FeederSection& line, double branchLosses, bool isHead) {
        line.i_rab /= line.s_tran;
        // Only the part above the economic density counts: 1.6 A/mm² with 5 kW of losses adds 3.
        excessDensity_ += std::max(0.0, line.i_rab - economicDensity) * branchLosses;
        lineLosses_ += branchLosses;
        if (isHead)
            case_.feeder.i_gol = line.i_rab;
    }

    void checkLoading(const FeederSection& transformer, double loading) {
        // Loading is a fraction of the rating and is logged in per cent: 1.45 appears as 145%.
        if (loading > rules_.loadingLimit)
            case_.log << rules_.loadingWarning + transformer.kodel.trimmed() + " " +
                             transformer.name.trimmed() + " равна " + formatFixed(100 * loading, 5) + "%";
    }

    FeederCase& case_;
    const FeederModel& model_;
    const FeederFlow& flow_;
    const PeakRules& rules_;
    double totalLosses_ = 0; ///< kW
    double lineLosses_ = 0;
    double excessDensity_ = 0; ///< weighted by losses
};

} // namespace

BranchLosses lossesAt(const FeederModel& model, const FeederFlow& flow, std::size_t node, double loadScale) {
    const NodeFlow& state = flow.nodes[node];
    const Load& load = model.loadAt(model.nodes()[node]);
    // Insulation adds to the active losses, while the charging power of cables lowers the reactive
    // ones. The load scale leaves this constant part alone.
    const Power constant = load.noLoad * state.noLoadFactor * kilo +
                           Power(model.nodes()[node].branch.insulation, -state.charging);
    Power total = state.loadLoss * loadScale * kilo + constant;
    // For a load metered on the high side the total active loss is shown as 0; the reactive part
    // and the constant losses stay.
    if (load.meteredOnHighSide)
        total.real(0);
    return {total, constant};
}

void notePeakResults(FeederCase& feederCase, const FeederModel& model, const FeederFlow& flow,
                     const PeakRules& rules) {
    PeakWriter writer(feederCase, model, flow, rules);
    for (FeederSection& section : feederCase.sections) {
        if (const auto node = nodeOf(model, section))
            writer.write(section, *node);
        else
            clearResults(section);
    }
    // Taken after the loop, since the ratio needs the losses and densities of all lines.
    feederCase.feeder.tok_real = writer.densityRatio();
}

void noteMinimumVoltages(FeederCase& feederCase, const FeederModel& model,
                         const std::function<double(std::size_t)>& voltageAt) {
    for (FeederSection& section : feederCase.sections) {
        // A section without a node is not touched; its voltage is zeroed by notePeakResults.
        if (const auto node = nodeOf(model, section))
            section.u_rmn = shownVoltage(feederCase, section, voltageAt(*node));
    }
}

void noteEnergies(FeederCase& feederCase, const FeederModel& model,
                  const std::function<BranchEnergies(std::size_t)>& energiesAt) {
    for (FeederSection& section : feederCase.sections) {
        const auto node = nodeOf(model, section);
        if (!node)
            continue;
        const BranchEnergies energies = energiesAt(*node);
        const int parallel = model.nodes()[*node].branch.parallel;
        // A merged pair that lost 10 kWh shows 5 kWh on each line, whatever their separate
        // impedances.
        section.dw = energies.losses.real() / parallel;
        section.dwq = energies.losses.imag() / parallel;
        section.dwx = energies.constantLosses.real() / parallel;
        section.dwxq = energies.constantLosses.imag() / parallel;
        section.wp_tek = energies.flow.real() / parallel;
        section.wq_tek = energies.flow.imag() / parallel;
    }
}

void clearSectionResults(FeederCase& feederCase) {
    for (FeederSection& section : feederCase.sections)
        clearResults(section);
    // Clears the feeder figures drawn from the sections too, so none outlives the results behind
    // it.
    feederCase.feeder.d_u = feederCase.feeder.i_gol = feederCase.feeder.tok_real = 0;
}

} // namespace tiz::tiz10
