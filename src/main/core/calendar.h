#pragma once

#include "shared/months.h"

#include <QString>

namespace tiz::mainnet {

inline constexpr int hoursPerDay = 24;

/// " за март 2024", from which the titles of reports are made.
QString periodText(int month, int year);

} // namespace tiz::mainnet
