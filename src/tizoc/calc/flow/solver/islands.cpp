#include "tizoc/calc/flow/solver/islands.h"

#include "tizoc/calc/flow/solver/circuit.h"
#include "tizoc/calc/flow/solver/flow_log.h"

#include <algorithm>
#include <vector>

namespace tiz::tizoc::flow {
namespace {

void markIsland(const Circuit& circuit, int root, std::vector<bool>& supplied) {
    std::vector<int> pending{root};
    supplied[root] = true;
    while (!pending.empty()) {
        const int bus = pending.back();
        pending.pop_back();
        for (const Link& link : circuit.linksOf(bus)) {
            if (!supplied[link.neighbour]) {
                supplied[link.neighbour] = true;
                pending.push_back(link.neighbour);
            }
        }
    }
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
    LeftOutNodes leftOut;
    for (int i = 0; i < circuit.size(); ++i) {
        if (supplied[i])
            continue;
        Bus& bus = circuit.buses[i];
        // A balancing node without branches is an island of its own: it is left out, but it lacks no supply.
        if (bus.type != BusType::Balancing) {
            const QString line = QString("Узел находится в части схемы, не имеющей БУ %1").arg(bus.number);
            if (bus.load != 0.0 || bus.generation != 0.0) {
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
