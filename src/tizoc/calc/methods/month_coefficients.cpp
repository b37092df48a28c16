#include "tizoc/calc/methods/month_coefficients.h"

#include "shared/days_off.h"
#include "tizoc/core/calendar.h"

namespace tiz::tizoc {
namespace {

// Allowances for the scatter of the daily energies among days of one kind.
constexpr double formFactorAllowance = 1.03;
constexpr double lossHoursAllowance = 0.98;

/// The days of a period, each working day with the energy 1.
struct DailyEnergies {
    double days = 0;
    double sum = 0;
    double sumOfSquares = 0;
};

DailyEnergies dailyEnergies(int month, int year, double dayOffLoad) {
    const double days = tmec(month, year);
    const double off = daysOff(month, year);
    return {.days = days,
            .sum = days - off + dayOffLoad * off,
            .sumOfSquares = days - off + dayOffLoad * dayOffLoad * off};
}

} // namespace

double VDAY(int month, int year, double dayOffLoad) {
    const DailyEnergies energies = dailyEnergies(month, year, dayOffLoad);
    return formFactorAllowance * energies.days * energies.sumOfSquares / (energies.sum * energies.sum);
}

double TDAY(int month, int year, double dayOffLoad) {
    const DailyEnergies energies = dailyEnergies(month, year, dayOffLoad);
    return lossHoursAllowance * energies.sumOfSquares / energies.days;
}

} // namespace tiz::tizoc
