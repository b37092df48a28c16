/*
 * Answers questions about months, where wholeYear stands beside 1-12 as a period of its own.
 */
#include "dist/core/calendar.h"

#include <QDate>

namespace tiz::dist {

// QDate knows the leap years: February 2024 has 29 days and wholeYear 366.
int tmec(int month, int year) {
    return month == wholeYear ? QDate(year, 1, 1).daysInYear() : QDate(year, month, 1).daysInMonth();
}

QStringList monthNames() {
    return {"январь", "февраль",  "март",    "апрель", "май",     "июнь", "июль",
            "август", "сентябрь", "октябрь", "ноябрь", "декабрь", "год"};
}

// A number outside the list gives an empty string, not a fault.
QString n_mec(int month) {
    return monthNames().value(month - 1);
}

QString n_mec2(int month) {
    return genitiveMonthNames().value(month - 1);
}

QString monthTitle(int month, int year) {
    return QString("%1 %2 г.").arg(n_mec(month)).arg(year);
}

} // namespace tiz::dist
