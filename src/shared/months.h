#pragma once

#include <QStringList>

namespace tiz {

constexpr int monthsOfYear = 12;
/// The month number that stands for the whole year.
constexpr int wholeYear = 13;

/// The first and the last year that the settings accept.
constexpr int min_god = 2000, max_god = 2080;

/// The days of a month 1-12, or of the whole year. Any other number counts as January.
int tmec(int month, int year);
/// "январь" to "декабрь", then "год".
QStringList monthNames();
/// One of those, by its number. Any other number counts as January.
QString n_mec(int month);
/// "Январь" for month 1, to head a row.
QString monthCaption(int month);
/// "января" to "декабря".
QStringList genitiveMonthNames();

/// The key of a month in the loss archives: " 3/2024", or "13/2024" for the whole year. The tags of one year
/// sort as their months do.
QString monthTag(int month, int year);
/// Both are 0 for a blank tag.
int monthOfTag(const QString& tag);
int yearOfTag(const QString& tag);

} // namespace tiz
