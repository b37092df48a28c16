#pragma once

#include "tizoc/core/rows/summary_row.h"

#include <array>
#include <map>
#include <vector>

namespace tiz::tizoc {

struct Tables;

/// Lengths of cables and of overhead lines, km.
struct LineLengths {
    double cable = 0;
    double overhead = 0;
};

/// Lengths are given for 35-60 kV, 110-150 kV, 220 kV, 330 kV, and 500 kV and above.
inline constexpr int voltageBandCount = 5;
using LengthsByVoltage = std::array<LineLengths, voltageBandCount>;

/// The extent of the network.
struct NetworkSummary {
    /// Lines and transformers by marked district and voltage class, and of the whole system.
    std::vector<SummaryRow> rows;
    /// The sections whose wire is in the catalogue, by its cross-section in mm².
    std::map<double, LengthsByVoltage> lengths;

    /// The sum over the cross-sections, but for wires whose cross-section is not known.
    LengthsByVoltage totalLengths() const;
};

/// Gives every branch without a voltage class that of its higher end, and sums up the network, switched-off
/// branches included. The rows are also stored in the table `sum_sys`.
NetworkSummary sum_sys(Tables& tables);

} // namespace tiz::tizoc
