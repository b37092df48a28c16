/*
 * Gives the lengths and names of months and converts between a month with its year and the text
 * tag that keys the archives. Month 13, the whole year, runs through the same tables as the
 * months.
 */
#include "shared/months.h"

#include "platform/base/text.h"

#include <QDate>

#include <array>

namespace tiz {
namespace {

// Turns a month number into an array index. Numbers outside 1-13 become index 0, so the lookups
// stay within their 13 entries.
int indexOf(int month) {
    return month >= 1 && month <= wholeYear ? month - 1 : 0;
}

} // namespace

int tmec(int month, int year) {
    static constexpr std::array days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 365};
    const bool holdsLeapDay = QDate::isLeapYear(year) && (month == 2 || month == wholeYear);
    // February 2024 gives 28 + 1 = 29, and the whole of 2024 gives 365 + 1 = 366.
    return days[indexOf(month)] + (holdsLeapDay ? 1 : 0);
}

QStringList monthNames() {
    return {"январь", "февраль",  "март",    "апрель", "май",     "июнь", "июль",
            "август", "сентябрь", "октябрь", "ноябрь", "декабрь", "год"};
}

QString n_mec(int month) {
    return monthNames()[indexOf(month)];
}

QString monthCaption(int month) {
    const QString name = n_mec(month);
    return name.front().toUpper() + name.mid(1);
}

QStringList genitiveMonthNames() {
    return {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
            "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
}

QString monthTag(int month, int year) {
    // The fixed width of the month keeps text order equal to month order: " 3/2024" sorts before
    // "12/2024".
    return formatFixed(month, 2) + "/" + formatFixed(year, 4);
}

int monthOfTag(const QString& tag) {
    // `toInt` skips the leading space of a one-digit month and gives 0 for text that is no number.
    return tag.section('/', 0, 0).toInt();
}

int yearOfTag(const QString& tag) {
    return tag.section('/', 1).toInt();
}

} // namespace tiz
