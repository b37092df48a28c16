#pragma once

#include <QStringList>

namespace tiz::tiz10 {

struct Tables;

/// A warning for each impedance in the catalogues that is too high for its cross-section or rating.
QStringList implausibleImpedances(const Tables& tables);

} // namespace tiz::tiz10
