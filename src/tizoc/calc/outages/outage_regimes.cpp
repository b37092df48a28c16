/*
 * Turns listed outages into minute intervals and sorts the time of a month by which branches are
 * off. `listedBranch` gives the index that an `OffTime` carries into a regime and that `apply`
 * uses later, so these steps must share one branch order. `offTime` checks nothing, so
 * `wrongInstants` has to be consulted before it.
 */
#include "tizoc/calc/outages/outage_regimes.h"

#include "tizoc/core/calendar.h"

#include <algorithm>
#include <map>

namespace tiz::tizoc {
namespace {

constexpr int minutesPerHour = 60;

// Days count from 1: day 1 at 0:00 is minute 0, and day 2 at 3:15 is (24 + 3) * 60 + 15 = 1635.
int minuteOfMonth(int day, int hour, int minute) {
    return ((day - 1) * hoursPerDay + hour) * minutesPerHour + minute;
}

/// The beginning and the end of the month, and every minute between at which a branch is switched.
std::vector<int> switchingMinutes(const std::vector<OffTime>& offTimes, int daysInMonth) {
    const int endOfMonth = daysInMonth * hoursPerDay * minutesPerHour;
    std::set<int> minutes{0, endOfMonth};
    // Hour 24 or minute 60 on the last day can pass the end of the month: day 31 at 24:60 is
    // 44700, cut to 44640.
    for (const OffTime& time : offTimes)
        minutes.insert({std::min(time.start, endOfMonth), std::min(time.end, endOfMonth)});
    return {minutes.begin(), minutes.end()};
}

// A branch is off from its start up to, but not including, its end. An outage whose end is not
// after its start therefore covers no minute, and a branch listed twice counts once.
std::set<size_t> branchesOffAt(const std::vector<OffTime>& offTimes, int minute) {
    std::set<size_t> branches;
    for (const OffTime& time : offTimes)
        if (time.start <= minute && minute < time.end)
            branches.insert(time.branch);
    return branches;
}

} // namespace

std::vector<Branch> OutageRegime::apply(std::vector<Branch> branches) const {
    for (const size_t index : branchesOff)
        branches[index].otkl = 0;
    return branches;
}

std::vector<InstantField> instantFields(int daysInMonth) {
    return {
        {"Число", "число отключения", &Outage::date1, 1, daysInMonth},
        {"Час", "час отключения", &Outage::hour1, 0, hoursPerDay},
        {"Мин", "минута отключения", &Outage::min1, 0, minutesPerHour},
        {"Число", "число включения", &Outage::date2, 1, daysInMonth},
        {"Час", "час включения", &Outage::hour2, 0, hoursPerDay},
        {"Мин", "минута включения", &Outage::min2, 0, minutesPerHour},
    };
}

QStringList wrongInstants(const Outage& outage, int daysInMonth) {
    QStringList wrong;
    for (const InstantField& field : instantFields(daysInMonth)) {
        const int value = outage.*field.member;
        if (value < field.least || value > field.greatest)
            wrong << QString("%1 %2 (допустимы значения от %3 до %4)")
                         .arg(field.name)
                         .arg(value)
                         .arg(field.least)
                         .arg(field.greatest);
    }
    return wrong;
}

std::optional<size_t> listedBranch(const Outage& outage, const std::vector<Branch>& branches) {
    std::vector<size_t> parallels;
    std::vector<size_t> namesakes;
    for (size_t index = 0; index < branches.size(); ++index) {
        if (branches[index].nvn != outage.n_vtv || branches[index].nvk != outage.e_vtv)
            continue;
        parallels.push_back(index);
        if (branches[index].name_vet.trimmed() == outage.nazv.trimmed())
            namesakes.push_back(index);
    }
    // `nzap` counts from 1 and only chooses among the candidates; it never overrides the ends or a
    // matching name.
    const std::vector<size_t>& candidates = namesakes.empty() ? parallels : namesakes;
    const auto listed = std::ranges::find(candidates, static_cast<size_t>(outage.nzap - 1));
    if (listed != candidates.end())
        return *listed;
    // A stale place falls back to the first namesake. Without a namesake only a single branch
    // between the ends will do, since several would be a guess.
    if (!namesakes.empty() || parallels.size() == 1)
        return candidates.front();
    return std::nullopt;
}

OffTime offTime(const Outage& outage, size_t branch) {
    return {.branch = branch,
            .start = minuteOfMonth(outage.date1, outage.hour1, outage.min1),
            .end = minuteOfMonth(outage.date2, outage.hour2, outage.min2)};
}

std::vector<OutageRegime> outageRegimes(const std::vector<OffTime>& offTimes, int daysInMonth) {
    std::vector<OutageRegime> regimes(1);
    // The empty set is entered beforehand, so the regime without outages keeps index 0 even when
    // the month begins with an outage.
    std::map<std::set<size_t>, size_t> regimeOf{{{}, 0}};
    const std::vector<int> minutes = switchingMinutes(offTimes, daysInMonth);
    for (size_t next = 1; next < minutes.size(); ++next) {
        // No branch switches between neighbouring minutes of the list, so the state at the first
        // holds for the whole stretch. With branch 3 off in 600–1200 and branch 5 in 900–1500, the
        // sets {3}, {3, 5} and {5} get 300 minutes each.
        const auto [known, isNew] =
            regimeOf.try_emplace(branchesOffAt(offTimes, minutes[next - 1]), regimes.size());
        if (isNew)
            regimes.push_back({.branchesOff = known->first});
        regimes[known->second].minutes += minutes[next] - minutes[next - 1];
    }
    // Erased only after the loop, because `regimeOf` holds indices that this would shift.
    if (regimes.front().minutes == 0)
        regimes.erase(regimes.begin());
    return regimes;
}

} // namespace tiz::tizoc
