#pragma once

#include "shared/months.h"

#include <QStringList>

namespace tiz::dist {

/// The years that the settings accept.
constexpr int min_god = 2000, max_god = 2080;

/// The days of a month 1-12, or of the whole year.
int tmec(int month, int year);
/// "январь" to "декабрь", then "год".
QStringList monthNames();
/// One of those, by its number.
QString n_mec(int month);
/// The month 1-12 in the genitive: "января".
QString n_mec2(int month);
/// "март 2024 г."
QString monthTitle(int month, int year);

} // namespace tiz::dist
