#pragma once

#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/method_inputs.h"

#include <optional>
#include <set>
#include <vector>

namespace tiz::tizoc {

/// The time during which a branch is off, in minutes from the beginning of the month.
struct OffTime {
    size_t branch = 0; ///< index among the live branches
    int start = 0;
    int end = 0;
};

/// All the time of a month during which exactly the same listed branches are off.
struct OutageRegime {
    std::set<size_t> branchesOff;
    int minutes = 0;

    double hours() const { return minutes / 60.0; }
    /// The network's branches in this regime; those that are not listed keep their own state.
    std::vector<Branch> apply(std::vector<Branch> branches) const;
};

/// Replaces impossible days and hours of an outage by 1, and impossible minutes by 0.
Outage withValidInstants(Outage outage, int daysInMonth);

/// Finds the branch of a listed outage. Its place `nzap` goes stale when an earlier branch is deleted, so the
/// listed ends decide, and among parallel branches the listed name.
std::optional<size_t> listedBranch(const Outage& outage, const std::vector<Branch>& branches);

OffTime offTime(const Outage& outage, size_t branch);

/// Splits a month into regimes: first the one without outages, if there is such a time, then the others in
/// the order in which they first occur.
std::vector<OutageRegime> outageRegimes(const std::vector<OffTime>& offTimes, int daysInMonth);

} // namespace tiz::tizoc
