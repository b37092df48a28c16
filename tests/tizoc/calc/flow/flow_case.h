#pragma once

#include "tizoc/calc/flow/flow_progress.h"
#include "tizoc/calc/flow/flow_settings.h"
#include "tizoc/calc/flow/power_flow.h"
#include "tizoc/support/builders.h"

#include <algorithm>
#include <complex>
#include <stdexcept>

namespace tiz::tizoc {

/// A small network built by hand, all in district 1, which is marked.
struct FlowCase {
    std::vector<Node> nodes;
    std::vector<Branch> branches;
    FlowSettings settings;

    FlowCase() {
        settings.districts = {{1, "Север"}};
        settings.periodHours = 744;
    }

    /// Adds the node with the next number.
    Node& addNode(double unom, std::complex<double> load = {}) {
        return nodes.emplace_back(
            loadNode(static_cast<int>(nodes.size()) + 1, unom, load.real(), load.imag()));
    }

    Node& addSource(NodeType type, double unom, double umod) {
        Node& node = addNode(unom);
        node.tip_uz = type;
        node.umod = umod;
        return node;
    }

    Branch& addBranch(int nvn, int nvk, double r, double x, double kt1 = 0) {
        return branches.emplace_back(transformer(nvn, nvk, kt1, r, x));
    }

    FlowResult solve() const {
        FlowProgress unseen;
        return solvePowerFlow(nodes, branches, settings, unseen);
    }
};

/// Node 1 at 115 kV feeds a load at node 2 over 10 + j20 ohm.
inline FlowCase oneLine(std::complex<double> load) {
    FlowCase c;
    c.addSource(NodeType::Balancing, 110, 115);
    c.addNode(110, load);
    c.addBranch(1, 2, 10, 20);
    return c;
}

/// The same line, with charging, feeds 20 + j10 at node 3 through a 110/10 kV transformer.
inline FlowCase substation() {
    FlowCase c = oneLine({});
    c.branches[0].b_vet = -130;
    c.addNode(10.5, {20, 10});
    Branch& stepDown = c.addBranch(2, 3, 2.5, 55, 0.095);
    stepDown.g_vet = 2;
    stepDown.b_vet = 12;
    return c;
}

/// The corners of a cube of eight dimensions, each joined to its neighbours: a network whose elimination
/// joins every node to many others.
inline FlowCase hypercube() {
    constexpr int corners = 256;
    FlowCase c;
    for (int i = 0; i < corners; ++i) {
        c.addNode(110);
        for (int bit = 1; bit < corners; bit *= 2) {
            if (i & bit)
                c.addBranch(i + 1, i - bit + 1, 1, 1);
        }
    }
    return c;
}

/// The voltage behind an impedance: the upper root of U^4 + (2 (PR + QX) - U0^2) U^2 + |S|^2 |Z|^2 = 0.
inline double voltageBehind(double u0, std::complex<double> z, std::complex<double> load) {
    const double half = u0 * u0 / 2 - (load.real() * z.real() + load.imag() * z.imag());
    return std::sqrt(half + std::sqrt(half * half - std::norm(load) * std::norm(z)));
}

inline const PowerLosses& lossRow(const FlowResult& result, const QString& caption) {
    const auto row = std::ranges::find(result.poteri, caption, &PowerLosses::nazv);
    if (row == result.poteri.end())
        throw std::out_of_range("no row " + caption.toStdString());
    return *row;
}

} // namespace tiz::tizoc
