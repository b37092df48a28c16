#pragma once

#include "tizoc/calc/flow/solver/circuit.h"

#include <QString>

#include <vector>

namespace tiz::tizoc::flow {

class FlowLog;
struct Mismatch;
struct Peak;

/// The changes of node types during one run, with what it takes to undo them.
///
/// Types change for two reasons. A diverging run holds more voltages, and once it has converged gives the
/// nodes their own types back one by one. A supported node beyond its reactive limits becomes a load node at
/// the limit.
class TypeChanges {
public:
    /// Makes load nodes whose reactive range is wider than `regulatingRange` supported, and takes the result
    /// as the types that the run starts with.
    TypeChanges(Circuit& circuit, double regulatingRange, FlowLog& log);

    /// Holds the voltage at the nodes that fared worst. False when no node calls for it.
    bool holdWorstNodes(const Mismatch& mismatch, const Peak& voltageStep);

    /// The supported nodes whose reactive generation is out of range.
    std::vector<int> beyondLimits() const;
    /// Gives the changed node that generates least its own type back. False when there is none.
    bool restoreOne();
    /// Fixes the first of the nodes at its limit. False when there is none, or when switching was given up.
    bool switchToLimit(const std::vector<int>& violators);
    /// Takes back the last restoration or switch, which is then never tried again.
    void undoLast();

    /// The nodes whose type is not the one they started with.
    std::vector<int> changed() const;
    /// The numbers of the nodes, each after a blank.
    QString numbers(const std::vector<int>& buses) const;

private:
    struct Original {
        BusType startType;
        BusType wantedType; ///< what a restoration gives the node
        Complex generation;
    };
    struct Change {
        int bus = 0;
        BusType type = BusType::Load;
        Complex generation;
    };
    enum class Switching { NotYet, Begun, GivenUp };

    Bus& beginChange(int bus);
    QString hold(int bus, BusType type);

    Circuit& circuit_;
    FlowLog& log_;
    std::vector<Original> originals_;
    Change last_; ///< the node changed last, as it was before
    Switching switching_ = Switching::NotYet;
};

} // namespace tiz::tizoc::flow
