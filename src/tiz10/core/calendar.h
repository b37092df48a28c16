#pragma once

#include "shared/months.h"

#include <QString>

namespace tiz::tiz10 {

/// The month 1-12 in the genitive: "января".
QString n_mec2(int month);
/// "март 2024 г."
QString monthTitle(int month, int year);

} // namespace tiz::tiz10
