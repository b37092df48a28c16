/*
 * Counts the days off of a month from a table of public holidays and the calendar's weekends.
 */
#include "shared/days_off.h"

#include "shared/months.h"

#include <QDate>

#include <array>

namespace tiz {
namespace {

constexpr int daysOffOfYear = 115;
constexpr std::array<int, monthsOfYear> holidays{3, 0, 1, 0, 3, 1, 0, 0, 0, 0, 1, 1};

} // namespace

int daysOff(int month, int year) {
    if (month == wholeYear)
        return daysOffOfYear;
    // May, for example, starts from `holidays[4]`, which is 3, and gains one per Saturday and
    // Sunday.
    int count = holidays.at(month - 1);
    for (int day = 1; day <= tmec(month, year); ++day)
        count += QDate(year, month, day).dayOfWeek() >= Qt::Saturday ? 1 : 0;
    return count;
}

} // namespace tiz
