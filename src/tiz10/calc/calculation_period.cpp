/*
 * Works out how many days a calculation covers, how reports name that period, and how days off
 * raise its load losses. A period comes either from the settings or from two dates chosen freely.
 */
#include "tiz10/calc/calculation_period.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "shared/days_off.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {
namespace {

constexpr int daysOfYear = 365; // in a leap year too

// Adds the lengths of the earlier months to the day, which is not checked against its own month: 2
// March 2024 is 2 + 31 + 29 = 62, and "30 февраля" is 30 + 31 = 61.
int dayOfYear(int day, int month, int year) {
    for (int earlier = 1; earlier < month; ++earlier)
        day += tmec(earlier, year);
    return day;
}

QString twoDigits(int number) {
    return formatFixed(number, 2);
}

} // namespace

CalculationPeriod settingsPeriod(const Context& context) {
    const QString title = monthTitle(context.period.pm_top, context.period.pnom_god);
    return {context.period.days(), title, title};
}

CalculationPeriod customPeriod(const CustomPeriod& dates, int lastYear) {
    const bool beginsEarlier = dates.pgod1 < lastYear;
    const int firstYear = beginsEarlier ? dates.pgod1 : lastYear;
    // Both end days count, hence the 1. From 20.12.2023 to 10.01.2024 this gives 10 - 354 + 1 =
    // -343, and the 365 days of 2023 added below make it 22.
    int days =
        dayOfYear(dates.pday2, dates.pmec2, lastYear) - dayOfYear(dates.pday1, dates.pmec1, firstYear) + 1;
    QString firstDay = twoDigits(dates.pday1) + " " + n_mec2(dates.pmec1);
    QString firstDayInShort = twoDigits(dates.pday1) + "." + twoDigits(dates.pmec1);
    // The first date names its year only when that differs from the last: "15.10-20.11.2024", but
    // "15.10.2023-20.11.2024".
    if (beginsEarlier) {
        days += tmec(wholeYear, firstYear);
        firstDay += " " + QString::number(firstYear) + " г.";
        firstDayInShort += "." + QString::number(firstYear);
    }
    const QString lastDay = twoDigits(dates.pday2), year = QString::number(lastYear);
    return {days, "c " + firstDay + " по " + lastDay + " " + n_mec2(dates.pmec2) + " " + year + " г.",
            firstDayInShort + "-" + lastDay + "." + twoDigits(dates.pmec2) + "." + year};
}

double VDAY(int month, int year, double dayOffConsumption) {
    const int days = month == wholeYear ? daysOfYear : tmec(month, year);
    const int off = daysOff(month, year);
    const int working = days - off;
    // `dayOffConsumption` is relative to a working day, which counts as 1. With 22 working days, 8
    // days off and 0.5 this is 30 * (22 + 0.25 * 8) / 26² = 720 / 676, about 1.065. A value of 1
    // gives 1, no rise at all.
    return ratio(days * (working + square(dayOffConsumption) * off),
                 square(working + dayOffConsumption * off));
}

} // namespace tiz::tiz10
