/*
 * Calculates the corona losses of line groups and sums them by voltage, district and result class.
 * The constructor checks each group, calculates the accepted ones and books them at once; the
 * queries afterwards only divide stored sums by the hours of the period. A refused group keeps
 * zero results and carries the reason in its `name`.
 */
#include "tizoc/calc/corona/corona_losses.h"

#include "platform/base/units.h"
#include "tizoc/calc/corona/constructions.h"
#include "tizoc/calc/flow/loss_rows.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/voltage_classes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tiz::tizoc {
namespace {

constexpr double lowestCoronaVoltage = 70; ///< kV
constexpr double classBand = 1.18;         ///< a class takes the voltages less than this factor away
// 1 kW over 24 hours is 24 kWh.
constexpr double thousandKwhPerKwDay = 0.024;
constexpr double normError = 0.25;    ///< standard error of one line's losses by the annual norm
constexpr double weatherError = 0.15; ///< the same by the shares of weather
constexpr double standardErrorsInUncertainty = 2;
constexpr double shareTolerance = 1e-9; ///< %, for sums of decimal fractions

// The bands do not overlap: 110 kV reaches up to 129.8 and 154 kV starts at about 130.5. There are
// gaps, so 270 kV, for instance, has no class.
std::optional<int> classVoltageOf(double urab) {
    for (const int voltage : {110, 154, 220, 330, 500, 750}) {
        if (urab > voltage / classBand && urab < voltage * classBand)
            return voltage;
    }
    return std::nullopt;
}

double voltageFactor(double urab) {
    const std::optional<int> classVoltage = classVoltageOf(urab);
    if (!classVoltage)
        return 1;
    const double r = urab / *classVoltage;
    // At the class voltage the factor is 1, and 5 % above it about 1.41. It turns negative below r
    // = 0.855, which the band still admits, hence the floor of 0.
    return std::max(6.88 * r * r - 5.88 * r, 0.0);
}

/// The share of the hours, %, with rain, snow or hoarfrost.
double badWeather(const CoronaGroup& group) {
    return group.w_d + group.w_s + group.w_i;
}

/// Why the group cannot be calculated, or an empty text.
QString objection(const CoronaGroup& group, int region) {
    if (group.urab < lowestCoronaVoltage)
        return "Низкое напряжение";
    // Zero lines and a zero cross-section would both end up as divisors in `calculate`.
    if (group.n_lin == 0)
        return "Нулевое кол-во линий";
    if (group.s_faz < 1)
        return "Нулевое сечение фазы";
    if (group.n_lin < 0)
        return "Отрицательное кол-во линий";
    if (group.konstr > std::ssize(lineConstructions))
        return "Неизвестная конструкция";
    if (group.n_r > districtCount)
        return "Номер района больше 999";
    // With no share below 0, a sum of 0 means that all three are 0, which the choice of method
    // relies on.
    if (std::min({group.w_d, group.w_s, group.w_i}) < 0 || badWeather(group) > 100 + shareTolerance)
        return "Доли погоды вне 0..100 %";
    // The region is needed only as an index into the annual norms, which apply when no weather
    // shares are given.
    if (badWeather(group) == 0 && (region < 1 || region > weatherRegionCount))
        return "Район по погоде вне 1..7";
    return {};
}

/// Thousand kWh per km and day.
double dailyLosses(const CoronaGroup& group, const LineConstruction& kind,
                   const CoronaConditions& conditions) {
    if (badWeather(group) == 0)
        return kind.dwt[conditions.region - 1] * conditions.shareOfYear / conditions.days;
    // Weights each power by its share, fair weather taking the rest. "220ст" with 10 % rain gives
    // (0.3 * 90 + 5.4 * 10) / 100 = 0.81 kW/km.
    const double meanPower = (kind.wx * (100 - badWeather(group)) + kind.wd * group.w_d +
                              kind.wc * group.w_s + kind.wi * group.w_i) /
                             100;
    return meanPower * thousandKwhPerKwDay;
}

void calculate(CoronaGroup& group, const CoronaConditions& conditions) {
    const LineConstruction& kind = lineConstructions[std::max(group.konstr, 1) - 1];
    // A larger cross-section than the norm's lowers the losses in proportion. Days switched off
    // are deducted, and more of them than the period has count as no operation.
    const double kmDays = std::max(group.l_sum * kind.ss / group.s_faz * (conditions.days - group.otkl), 0.0);
    // Errors of single lines are taken as independent: four lines halve the relative error, so by
    // the norm `d_w1` is 25 % of `d_w`.
    const double error = (badWeather(group) == 0 ? normError : weatherError) / std::sqrt(group.n_lin);
    group.d_w = voltageFactor(group.urab) * kmDays * dailyLosses(group, kind, conditions);
    group.d_w1 = group.d_w * error * standardErrorsInUncertainty;
}

} // namespace

void CoronaSum::add(const CoronaGroup& group) {
    losses += group.d_w;
    // Uncertainties add as squares: 3 and 4 give 5.
    variance += group.d_w1 * group.d_w1;
    length += group.l_sum;
    lines += group.n_lin;
}

double CoronaSum::uncertainty() const {
    return std::sqrt(variance);
}

CoronaLosses::CoronaLosses(std::vector<CoronaGroup> groups, const CoronaConditions& conditions)
    : groups_(std::move(groups)), hours_(hoursPerDay * conditions.days) {
    for (CoronaGroup& group : groups_) {
        // Cleared first so that a refused group does not keep earlier results.
        group.d_w = group.d_w1 = 0;
        group.name = objection(group, conditions.region);
        if (group.name.isEmpty()) {
            calculate(group, conditions);
            book(group);
        }
    }
}

void CoronaLosses::book(const CoronaGroup& group) {
    const std::optional<int> classVoltage = classVoltageOf(group.urab);
    // A group outside the classes enters the total but not the sums by voltage, which may
    // therefore add up to less.
    if (classVoltage)
        byVoltage_[*classVoltage].add(group);
    total_.add(group);

    const int lossClass = resultClass(classVoltage ? *classVoltage : group.urab);
    byDistrictAndClass_[{group.n_r > 0 ? group.n_r : otherDistrict, lossClass}].add(group);
    // Booked a second time for the whole network, so district sums must not be added to this one.
    byDistrictAndClass_[{wholeNetworkDistrict, lossClass}].add(group);
}

double CoronaLosses::power(int district, int lossClass) const {
    const auto sum = byDistrictAndClass_.find({district, lossClass});
    // Thousand kWh over hours gives MW: 72 over 720 hours is 0.1. A pair without groups gives 0.
    return sum == byDistrictAndClass_.end() ? 0 : sum->second.losses / hours_;
}

double CoronaLosses::uncertainty(int district, int lossClass) const {
    const auto sum = byDistrictAndClass_.find({district, lossClass});
    return sum == byDistrictAndClass_.end() ? 0 : sum->second.uncertainty() / hours_;
}

} // namespace tiz::tizoc
