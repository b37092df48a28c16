#pragma once

#include "platform/base/units.h"
#include "shared/months.h"

#include <QString>

namespace tiz::tizoc {

/// " за март 2024", from which the titles of reports are made.
QString periodText(int month, int year);

} // namespace tiz::tizoc
