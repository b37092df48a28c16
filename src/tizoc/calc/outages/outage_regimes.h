#pragma once

#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/method_inputs.h"

#include <QStringList>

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

/// One of the six numbers that give the instants of an outage, with the values it takes. Hour 24 and
/// minute 60 carry into the next day and hour.
struct InstantField {
    QString heading; ///< of its column in the list
    QString name;    ///< in a message: "число включения"
    int Outage::*member;
    int least;
    int greatest;
};

/// The fields of the switching off, then those of the switching on, each as day, hour and minute.
std::vector<InstantField> instantFields(int daysInMonth);

/// What is wrong with the instants of an outage, one text for each field outside its values; none when
/// they lie in the month.
QStringList wrongInstants(const Outage& outage, int daysInMonth);

/// Finds the branch of a listed outage. Its place `nzap` goes stale when an earlier branch is deleted, so the
/// listed ends decide, and among parallel branches the listed name.
std::optional<size_t> listedBranch(const Outage& outage, const std::vector<Branch>& branches);

OffTime offTime(const Outage& outage, size_t branch);

/// Splits a month into regimes: first the one without outages, if there is such a time, then the others in
/// the order in which they first occur.
std::vector<OutageRegime> outageRegimes(const std::vector<OffTime>& offTimes, int daysInMonth);

} // namespace tiz::tizoc
