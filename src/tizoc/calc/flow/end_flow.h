#pragma once

#include "tizoc/calc/flow/solver/circuit.h"

#include <vector>

namespace tiz::tizoc::flow {

/// The state of a branch as seen from one of its ends. Powers are in MW and Mvar.
struct EndFlow {
    Complex power;          ///< leaves the node into the branch; includes half of the reactive shunt term
    Complex losses;         ///< of the whole series impedance
    double lossesFromP = 0; ///< the part of the active losses that the active flow causes
    double lossesFromQ = 0;
    Complex shunt;          ///< what the whole shunt takes at this end's voltage; 0 at a transformer's end
    double current = 0;     ///< A
    double voltageDrop = 0; ///< %
    bool overflows = false; ///< a figure was absurd and has been cut to its limit
};

/// Cuts a power to the limits of a flow, MW and Mvar; true when it had to.
bool cutToFlowLimits(Complex& power);

/// The flow at the end `link` of node `bus`, for the node voltages `phasors`.
EndFlow flowAt(const Circuit& circuit, int bus, const Link& link, const std::vector<Complex>& phasors);

} // namespace tiz::tizoc::flow
