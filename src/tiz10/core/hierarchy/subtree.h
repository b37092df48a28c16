#pragma once

#include "tiz10/core/tables.h"

#include <tuple>
#include <vector>

namespace tiz::tiz10 {

/// Where an object lands that is pasted or moved beside `neighbour`, an object of its level: it gets the next
/// free number there. The districts of an enterprise instead follow those of the neighbour.
class Placement {
public:
    Placement(const Tables& tables, const KeyChain& neighbour);

    /// The level whose numbers change.
    Level level() const { return levelOf(childOf(parent_, 0)); }
    /// The greatest number given out, when the districts that arrive are numbered up to `lastDistrict`.
    int greatestNumber(int lastDistrict) const { return lastTaken_ + (wholeEnterprise_ ? lastDistrict : 1); }

    template <class Row>
    void rekey(Row& row) const {
        setKey(row, childOf(parent_, greatestNumber(row.nres)));
    }

private:
    bool wholeEnterprise_;
    KeyChain parent_;
    int lastTaken_;
};

/// A snapshot of an object with everything in it, under the keys of its origin. Districts come with their
/// monthly archive; an enterprise is only its districts.
class Subtree {
public:
    Subtree(const Tables& tables, const KeyChain& object);

    Level level() const { return level_; }
    template <class Row>
    const std::vector<Row>& rows() const {
        return std::get<std::vector<Row>>(rows_);
    }

    /// Appends the rows under the keys that `place` gives them.
    void appendTo(Tables& tables, const Placement& place) const;

private:
    Level level_;
    std::tuple<std::vector<District>, std::vector<Centre>, std::vector<Feeder>, std::vector<FeederSection>,
               std::vector<FeederNode>, std::vector<Line04>, std::vector<LineSection>, std::vector<LineNode>,
               std::vector<MonthArchiveRow>>
        rows_;
};

/// Gives a district, or all districts of an enterprise, the keys of another place, archives included.
void moveDistricts(Tables& tables, const KeyChain& source, const Placement& place);

} // namespace tiz::tiz10
