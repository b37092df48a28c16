#pragma once

#include <QStringList>

namespace tiz {

constexpr int monthsOfYear = 12;
/// The month number that stands for the whole year.
constexpr int wholeYear = 13;

/// "января" to "декабря".
QStringList genitiveMonthNames();

/// The key of a month in the loss archives: " 3/2024", or "13/2024" for the whole year. The tags of one year
/// sort as their months do.
QString monthTag(int month, int year);
/// Both are 0 for a blank tag.
int monthOfTag(const QString& tag);
int yearOfTag(const QString& tag);

} // namespace tiz
