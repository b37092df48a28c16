#pragma once

// The checks of the input, in the order in which a run makes them. Each relies on those before it.

#include <vector>

namespace tiz::tizoc {
struct Branch;
}

namespace tiz::tizoc::flow {

class FlowLog;
class Circuit;

/// Node numbers are positive and unique; a branch joins two different numbers.
void checkNumbering(const Circuit& circuit, FlowLog& log);

/// Every branch has both its nodes, and no node has too many branches.
void checkConnections(const Circuit& circuit, FlowLog& log);

/// Districts, characteristics and nominal voltages are such that the tables have a place for them.
void checkRanges(const Circuit& circuit, FlowLog& log);

/// No line has a section of negative length, whose R, X and B would have come out with the wrong sign.
/// `rows` are the branches that the circuit was read from.
void checkLengths(const Circuit& circuit, const std::vector<Branch>& rows, FlowLog& log);

/// Ratios and lines agree with the nominal voltages at their ends. A verbose log also gets the dead-end nodes
/// whose load would move their voltage far.
void checkVoltages(const Circuit& circuit, FlowLog& log);

} // namespace tiz::tizoc::flow
