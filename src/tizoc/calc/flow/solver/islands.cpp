#include "tizoc/calc/flow/solver/islands.h"

#include "tizoc/calc/flow/solver/circuit.h"
#include "tizoc/calc/flow/solver/flow_log.h"

#include <algorithm>
#include <vector>

namespace tiz::tizoc::flow {
namespace {

/// Marks the nodes that can be reached from `root`, and gives them.
std::vector<int> markIsland(const Circuit& circuit, int root, std::vector<bool>& marked) {
    std::vector<int> island{root};
    marked[root] = true;
    for (size_t next = 0; next < island.size(); ++next) {
        for (const Link& link : circuit.linksOf(island[next])) {
            if (!marked[link.neighbour]) {
                marked[link.neighbour] = true;
                island.push_back(link.neighbour);
            }
        }
    }
    return island;
}

bool carriesPower(const Bus& bus) {
    return bus.load != 0.0 || bus.generation != 0.0;
}

/// Which of the nodes that lack supply lie in a part of the network with a load or a generation: the user
/// must learn of such a part whole.
std::vector<bool> inPoweredParts(const Circuit& circuit, std::vector<bool> supplied) {
    std::vector<bool> powered(circuit.size());
    for (int i = 0; i < circuit.size(); ++i) {
        if (supplied[i])
            continue;
        const std::vector<int> part = markIsland(circuit, i, supplied);
        const bool hasPower =
            std::ranges::any_of(part, [&](int k) { return carriesPower(circuit.buses[k]); });
        for (const int k : part)
            powered[k] = hasPower;
    }
    return powered;
}

} // namespace

void ensureBalancingNode(Circuit& circuit, FlowLog& log) {
    if (std::ranges::count(circuit.buses, BusType::Balancing, &Bus::type) > 0)
        return;
    const auto reactiveRange = [](const Bus& bus) { return std::max(bus.qMax - bus.qMin, 0.0); };
    Bus& widest = *std::ranges::max_element(circuit.buses, {}, reactiveRange);
    widest.type = BusType::Balancing;
    log.add(QString("Введен новый БУ %1").arg(widest.number));
}

LeftOutNodes settleIslands(Circuit& circuit, FlowLog& log) {
    std::vector<bool> supplied(circuit.size());
    const auto awaitsSupply = [&](int i) { return !supplied[i] && !circuit.linksOf(i).empty(); };

    for (int i = 0; i < circuit.size(); ++i) {
        if (awaitsSupply(i) && circuit.buses[i].type == BusType::Balancing)
            markIsland(circuit, i, supplied);
    }
    for (int i = 0; i < circuit.size(); ++i) {
        Bus& bus = circuit.buses[i];
        if (awaitsSupply(i) && (bus.type == BusType::Supported || bus.generation.real() != 0)) {
            bus.type = BusType::Balancing;
            log.detail(QString("Введен БУ %1").arg(bus.number));
            markIsland(circuit, i, supplied);
        }
    }
    const std::vector<bool> powered = inPoweredParts(circuit, supplied);
    LeftOutNodes leftOut;
    for (int i = 0; i < circuit.size(); ++i) {
        if (supplied[i])
            continue;
        Bus& bus = circuit.buses[i];
        // A balancing node without branches is an island of its own: it is left out, but it lacks no supply.
        if (bus.type != BusType::Balancing) {
            const QString line = QString("Узел находится в части схемы, не имеющей БУ %1").arg(bus.number);
            if (powered[i]) {
                leftOut.add(bus.number, bus.load, bus.generation);
                log.add(line);
            } else {
                log.detail(line);
            }
        }
        bus.type = BusType::Excluded;
        bus.voltage = {};
        bus.generation = {};
    }
    return leftOut;
}

} // namespace tiz::tizoc::flow
