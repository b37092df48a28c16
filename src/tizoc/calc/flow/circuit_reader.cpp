/*
 * Translates node and branch rows into the buses and elements that the flow solver works on,
 * applying the settings for correction, temperature, insulation and flat start on the way. Buses
 * keep the order of the node rows, so a place found through the node index is also a bus number.
 * Elements are regrouped by kind and carry their row number to lead back to the branch. Values
 * that would upset the solution, such as zero impedances or very low starting voltages, are
 * replaced here, but unknown node numbers are merely marked.
 */
#include "tizoc/calc/flow/circuit_reader.h"

#include "platform/base/units.h"
#include "shared/conductors.h"
#include "tizoc/calc/flow/flow_settings.h"
#include "tizoc/core/network.h"
#include "tizoc/core/voltage_classes.h"

#include <algorithm>
#include <cmath>

namespace tiz::tizoc::flow {
namespace {

constexpr double siemensPerMicrosiemens = 1e-6;
constexpr double lowestStartVoltage = 0.7; ///< of the nominal one; a lower start is replaced by a flat one
constexpr double reversedRatio = 1.3;      ///< from this `kt1` on, a transformer is entered low side first
constexpr double leastResistance = 0.0001; ///< ohm
constexpr double leastReactance = 0.001;   ///< ohm
constexpr double easedReactance = 0.1;     ///< ohm, for a smaller one when node types may change

// The rows give susceptance with the opposite sign to the complex admittance: g = 2 and b = 5
// become (2 - 5j) millionths of a siemens.
Complex admittance(double gMicrosiemens, double bMicrosiemens) {
    return Complex(gMicrosiemens, -bMicrosiemens) * siemensPerMicrosiemens;
}

BusType busType(NodeType type) {
    if (type == NodeType::Balancing)
        return BusType::Balancing;
    return type == NodeType::Supported ? BusType::Supported : BusType::Load;
}

Bus readBus(const Node& node, const FlowSettings& settings) {
    const CorrectionFactors& factor = settings.correction;
    // At 110 kV nominal the threshold is 77 kV, so a stored 70 kV is dropped together with its
    // angle and the node starts at 110 kV and angle 0.
    const bool flatStart = settings.flatStart || node.umod < lowestStartVoltage * node.unom;
    // Characteristics numbered above the last quadratic one have their active load scaled by
    // milli; the reactive load and the generation are not scaled.
    const double loadUnit = node.tip_cxn > LoadModel::lastQuadratic ? milli : 1;
    return {.number = node.n_uzl,
            .district = node.n_r,
            .characteristic = node.tip_cxn,
            .type = busType(node.tip_uz),
            .unom = node.unom,
            .classVoltage = std::max(node.unom, node.u_bal),
            .voltage = flatStart ? Voltage{node.unom, 0} : Voltage{node.umod, node.angle},
            .load = {node.p_load * factor.pLoad * loadUnit, node.q_load * factor.qLoad},
            .generation = {node.p_gen * factor.pGeneration, node.q_gen * factor.qGeneration},
            .qMin = node.qmin,
            .qMax = node.qmax,
            .shunt = admittance(node.g_sh, node.b_sh),
            .selfAdmittance = {}};
}

Complex impedance(const Branch& branch, bool isLine, const FlowSettings& settings) {
    // Only lines have their resistance adjusted for temperature; a transformer keeps the given
    // value.
    const double warming = isLine ? resistanceFactor(settings.temperature) : 1;
    // Both replacements keep the impedance away from zero. A resistance below the floor, even a
    // negative one, is raised to it. A reactance is judged by magnitude: -5 ohm stays, while
    // 0.0005 ohm becomes 0.001, or 0.1 when node types may change.
    const double smallReactance = settings.mayChangeTypes ? easedReactance : leastReactance;
    return {std::max(branch.r_vet * warming, leastResistance),
            std::abs(branch.x_vet) < leastReactance ? smallReactance : branch.x_vet};
}

// Text that is not a number converts to 0 and so, like any voltage other than the three accepted
// ones, gives no class.
std::optional<int> balanceClass(bool flagged, const QString& uotp) {
    if (!flagged)
        return std::nullopt;
    const int voltage = uotp.toInt();
    if (voltage != 110 && voltage != 150 && voltage != 220)
        return std::nullopt;
    return resultClass(voltage);
}

// A number without a node gives noNode, which must be ruled out before the result is used as an
// index.
int busOf(int number, const NodeIndex& index) {
    const std::optional<size_t> place = index.placeOf(number);
    return place ? static_cast<int>(*place) : noNode;
}

Element readElement(const Branch& branch, int row, const NodeIndex& index, const FlowSettings& settings) {
    // With kt1 = 2 the ends change places and the ratio becomes 0.5. A line has kt1 = 0 and is
    // never turned round.
    const bool reversed = branch.kt1 >= reversedRatio;
    Element element;
    element.row = row;
    element.district = branch.n_r;
    element.startNumber = reversed ? branch.nvk : branch.nvn;
    element.endNumber = reversed ? branch.nvn : branch.nvk;
    // The lookup uses the numbers after the exchange, so bus places and numbers describe the same
    // ends.
    element.start = busOf(element.startNumber, index);
    element.end = busOf(element.endNumber, index);
    element.ratio = {reversed ? 1 / branch.kt1 : branch.kt1, branch.kt2};

    const bool isLine = !element.isTransformer();
    element.impedance = impedance(branch, isLine, settings);
    // Leaving out insulation losses removes the conductance of lines alone; their susceptance and
    // the shunts of transformers stay.
    element.shunt = admittance(isLine && settings.withoutInsulation ? 0 : branch.g_vet, branch.b_vet);
    element.supplyClass = balanceClass(branch.sotp, branch.uotp);
    element.lossClass = balanceClass(branch.spot, branch.uotp);
    return element;
}

enum class Kind { RealRatio, ComplexRatio, Line };

// A nonzero kt2 decides first, whatever kt1 is; a branch with both at zero is a line.
Kind kindOf(const Branch& branch) {
    if (branch.kt2 != 0)
        return Kind::ComplexRatio;
    return branch.kt1 != 0 ? Kind::RealRatio : Kind::Line;
}

} // namespace

Circuit readCircuit(std::vector<Node>& nodes, const std::vector<Branch>& branches,
                    const FlowSettings& settings) {
    Circuit circuit;
    circuit.buses.reserve(nodes.size());
    for (Node& node : nodes) {
        // This has to come before readBus, which takes the class voltage from the same field. The
        // change remains in the caller's row.
        if (node.u_bal < 1)
            node.u_bal = node.unom;
        circuit.buses.push_back(readBus(node, settings));
    }

    const NodeIndex index(nodes);
    circuit.elements.reserve(branches.size());
    for (const Kind kind : {Kind::RealRatio, Kind::ComplexRatio, Kind::Line}) {
        for (int row = 0; row < std::ssize(branches); ++row) {
            if (branches[row].isInService() && kindOf(branches[row]) == kind)
                circuit.elements.push_back(readElement(branches[row], row, index, settings));
        }
    }
    return circuit;
}

} // namespace tiz::tizoc::flow
