/*
 * Looks up names and lengths of months in one table, whose last entry is the whole year.
 */
#include "main/core/calendar.h"

#include <array>

namespace tiz::mainnet {

namespace {

struct Month {
    const char* name;
    int days;
};

constexpr std::array<Month, wholeYear> months{{
    {"январь", 31},
    {"февраль", 28},
    {"март", 31},
    {"апрель", 30},
    {"май", 31},
    {"июнь", 30},
    {"июль", 31},
    {"август", 31},
    {"сентябрь", 30},
    {"октябрь", 31},
    {"ноябрь", 30},
    {"декабрь", 31},
    {"год", 365},
}};

const Month& monthAt(int month) {
    // A number out of range falls back to January, so the lookup stays inside the array.
    return months[month >= 1 && month <= wholeYear ? month - 1 : 0];
}

} // namespace

QString n_mec(int month) {
    return monthAt(month).name;
}

int tmec(int month, int year) {
    // For 2024 this gives February 29 days and the year 366.
    const bool holdsLeapDay = year % 4 == 0 && (month == 2 || month == wholeYear);
    return monthAt(month).days + (holdsLeapDay ? 1 : 0);
}

// Begins with a space so that it can follow a title directly.
QString periodText(int month, int year) {
    return QString(" за %1 %2").arg(n_mec(month)).arg(year, 4);
}

} // namespace tiz::mainnet
