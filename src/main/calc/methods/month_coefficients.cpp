/*
 * Derives two coefficients from the split of a period into working days and days off. Both start
 * from dailyEnergies, which sums the daily energies and their squares with a working day as 1. The
 * functions here take the year first, whereas tmec takes the month first.
 */
#include "main/calc/methods/month_coefficients.h"

#include "main/core/calendar.h"

#include <QDate>

#include <array>

namespace tiz::mainnet {
namespace {

constexpr int daysOffInYear = 115;
constexpr std::array<int, 12> holidays = {3, 0, 1, 0, 3, 1, 0, 0, 0, 0, 1, 1};

// Allowances for the scatter of the daily energies among days of one kind.
constexpr double formFactorAllowance = 1.03;
constexpr double lossHoursAllowance = 0.98;

/// The days of a period, each working day with the energy 1.
struct DailyEnergies {
    double days = 0;
    double sum = 0;
    double sumOfSquares = 0;
};

DailyEnergies dailyEnergies(int year, int month, double dayOffLoad) {
    const double days = tmec(month, year);
    const double off = daysOff(year, month);
    return {.days = days,
            .sum = days - off + dayOffLoad * off,
            .sumOfSquares = days - off + dayOffLoad * dayOffLoad * off};
}

} // namespace

// The month is wholeYear or 1-12; the holidays are counted on top of Saturdays and Sundays.
int daysOff(int year, int month) {
    if (month == wholeYear)
        return daysOffInYear;
    int count = holidays.at(month - 1);
    for (QDate day(year, month, 1); day.month() == month; day = day.addDays(1))
        count += day.dayOfWeek() >= Qt::Saturday;
    return count;
}

// For a year of 365 days and a load of 0.5 on days off: 1.03 * 365 * 278.75 / 307.5², about 1.108.
double VDAY(int year, int month, double dayOffLoad) {
    const DailyEnergies energies = dailyEnergies(year, month, dayOffLoad);
    return formFactorAllowance * energies.days * energies.sumOfSquares / (energies.sum * energies.sum);
}

// The same year gives 0.98 * 278.75 / 365, about 0.748.
double TDAY(int year, int month, double dayOffLoad) {
    const DailyEnergies energies = dailyEnergies(year, month, dayOffLoad);
    return lossHoursAllowance * energies.sumOfSquares / energies.days;
}

} // namespace tiz::mainnet
