#pragma once

// Corona losses of overhead lines, which do not depend on the load. A group of lines loses
//
//     ku * length * (reference cross-section / its own) * days in service * losses per km and day
//
// where ku = 6.88 r^2 - 5.88 r for r = operating voltage / class voltage. The daily losses come from the
// shares of bad weather when the group has them, else from the annual norm of the weather region and the
// month's share.

#include "tizoc/core/rows/method_inputs.h"

#include <map>
#include <utility>
#include <vector>

namespace tiz::tizoc {

/// The period and the climate of a corona calculation.
struct CoronaConditions {
    int days = 0;
    double shareOfYear = 1; ///< of the annual losses that falls in the period
    int region = 0;         ///< weather region 1..7
};

/// The sum over some line groups. Their uncertainties are independent and add in squares.
struct CoronaSum {
    double losses = 0;   ///< thousand kWh
    double variance = 0; ///< square of the uncertainty
    double length = 0;   ///< km
    int lines = 0;

    void add(const CoronaGroup& group);
    double uncertainty() const;
};

/// The result of a corona calculation (`korona`). An empty one means that corona is not counted.
class CoronaLosses {
public:
    CoronaLosses() = default;
    CoronaLosses(std::vector<CoronaGroup> groups, const CoronaConditions& conditions);

    /// The groups with their losses, or with the reason for skipping them.
    const std::vector<CoronaGroup>& groups() const { return groups_; }
    /// The subtotals by class voltage (110, 154, ... 750 kV); a group far from all of them is in none.
    const std::map<int, CoronaSum>& byVoltage() const { return byVoltage_; }
    const CoronaSum& total() const { return total_; }

    /// `ws`: the mean power, MW, of a district 1..999 or of the whole network (1000) in a loss class 0..7.
    double power(int district, int lossClass) const;
    /// `ws1`: the uncertainty of that power.
    double uncertainty(int district, int lossClass) const;

private:
    void book(const CoronaGroup& group);

    std::vector<CoronaGroup> groups_;
    std::map<int, CoronaSum> byVoltage_;
    std::map<std::pair<int, int>, CoronaSum> byDistrictAndClass_;
    CoronaSum total_;
    double hours_ = 0;
};

} // namespace tiz::tizoc
