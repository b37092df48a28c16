#pragma once

#include "tizoc/calc/flow/solver/circuit.h"
#include "tizoc/core/rows/flow_results.h"
#include "tizoc/core/voltage_classes.h"

#include <array>
#include <map>
#include <vector>

namespace tiz::tizoc {

struct FlowSettings;
} // namespace tiz::tizoc

namespace tiz::tizoc::flow {

struct EndFlow;

/// Books the losses, loads and generations of a solved network by district and voltage class, and makes the
/// power-loss table `poteri` of them.
class LossLedger {
public:
    explicit LossLedger(const Circuit& circuit) : circuit_(circuit) {}

    /// Books half of a branch, and at its end its part in the balances.
    void bookEnd(int bus, const Link& link, const EndFlow& flow);
    /// Books a node's shunt, its generation and its `load` at the solved voltage.
    void bookBus(int bus, Complex load);

    /// The marked districts class by class, the whole network, the extra losses and the inflow.
    std::vector<PowerLosses> table(const FlowSettings& settings) const;
    /// The log line that names the balancing nodes and their net generation.
    QString inflowLine() const;

private:
    using ClassRows = std::array<PowerLosses, resultClassCount>;

    PowerLosses& cell(int district, int lossClass);
    double classVoltage(int bus, Complex load) const;
    void bookBalances(int district, const Element& element, const EndFlow& flow);

    const Circuit& circuit_;
    std::map<int, ClassRows> districts_;
    Complex balancingGeneration_;
    Complex balancingLoad_;
    QString balancingNumbers_;
};

} // namespace tiz::tizoc::flow
