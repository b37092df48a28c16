/*
 * Gives a calculation its day count and titles, and weighs days off against working days. The
 * settings period counts its own days, while a custom one takes the count from the caller and only
 * composes the titles. VDAY works apart from these, from the calendar alone.
 */
#include "dist/calc/calculation_period.h"

#include "dist/core/context.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QDate>
#include <array>

namespace tiz::dist {
namespace {

constexpr int daysOfYear = 365; // in a leap year too
constexpr int daysOffOfYear = 115;
// Only the holidays to be added to Saturdays and Sundays are listed, since daysOff counts those
// itself.
constexpr std::array holidays{3, 0, 1, 0, 3, 1, 0, 0, 0, 0, 1, 1}; // by month

// March 2024 has 10 weekend days and 1 holiday, so 11. The month must be 1-12; VDAY handles
// wholeYear before it calls this.
int daysOff(int month, int year) {
    int count = holidays.at(month - 1);
    for (int day = 1; day <= tmec(month, year); ++day)
        count += QDate(year, month, day).dayOfWeek() >= Qt::Saturday ? 1 : 0;
    return count;
}

QString twoDigits(int number) {
    return formatFixed(number, 2);
}

} // namespace

CalculationPeriod settingsPeriod(const Context& context) {
    const QString title = monthTitle(context.period.pm_top, context.period.pnom_god);
    return {context.period.days(), title, title};
}

CalculationPeriod customPeriod(const Context& context, int days) {
    const CustomPeriod& dates = context.customPeriod;
    const QString lastYear = QString::number(context.period.pnom_god);
    QString firstDay = twoDigits(dates.pday1) + " " + n_mec2(dates.pmec1);
    QString firstDayInShort = twoDigits(dates.pday1) + "." + twoDigits(dates.pmec1);
    // The end date carries the settings year, so the first day needs a year only when it lies in
    // an earlier one.
    if (dates.pgod1 < context.period.pnom_god) {
        firstDay += " " + QString::number(dates.pgod1) + " г.";
        firstDayInShort += "." + QString::number(dates.pgod1);
    }
    return {days,
            "c " + firstDay + " по " + twoDigits(dates.pday2) + " " + n_mec2(dates.pmec2) + " " + lastYear +
                " г.",
            firstDayInShort + "-" + twoDigits(dates.pday2) + "." + twoDigits(dates.pmec2) + "." + lastYear};
}

// Mean square of the daily consumption over its squared mean, a working day being 1. A whole year
// with 0.5 on days off gives 365 * (250 + 0.25 * 115) / (250 + 0.5 * 115)², about 1.076.
double VDAY(int month, int year, double dayOffConsumption) {
    const int days = month == wholeYear ? daysOfYear : tmec(month, year);
    const int off = month == wholeYear ? daysOffOfYear : daysOff(month, year);
    const int working = days - off;
    return ratio(days * (working + square(dayOffConsumption) * off),
                 square(working + dayOffConsumption * off));
}

} // namespace tiz::dist
