#pragma once

#include "shared/months.h"

#include <QString>

namespace tiz::mainnet {

inline constexpr int hoursPerDay = 24;

/// Name of a month 1..12, or "год" for the whole year. Any other number counts as January.
QString n_mec(int month);

/// Days of a month 1..12, or of the whole year. Any other number counts as January.
int tmec(int month, int year);

/// " за март 2024", from which the titles of reports are made.
QString periodText(int month, int year);

} // namespace tiz::mainnet
