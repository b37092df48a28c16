/*
 * Maps voltages to classes by searching the bounds in `pukk`, and handles class texts.
 */
#include "tizoc/core/voltage_classes.h"

#include "tizoc/core/text.h"

#include <algorithm>
#include <cmath>

namespace tiz::tizoc {

namespace {

// 11 - 8 = 3, the index of 35 kV in `punk`.
constexpr int firstResultClass = int(punk.size()) - resultClassCount;

} // namespace

int voltageClass(double kV) {
    // Leaving out the last bound keeps the index at 10 or less: 110 gives 5, 8 gives 1, and 1000
    // gives 10.
    return int(std::upper_bound(pukk.begin(), pukk.end() - 1, kV) - pukk.begin());
}

int resultClass(double kV) {
    return std::max(voltageClass(kV) - firstResultClass, 0);
}

double resultClassVoltage(int resultClass) {
    return punk.at(firstResultClass + resultClass);
}

QString classText(double kV) {
    return QString("%1").arg(std::lround(kV), 3);
}

double classVoltage(const QString& text) {
    return leadingNumber(text);
}

bool sameClass(const QString& a, const QString& b) {
    return QStringView(a).trimmed() == QStringView(b).trimmed();
}

QStringList pukl() {
    return {"0.4", "3.0", "6.3", "10", "20", "35", "66", "110", "150", "220", "330", "500", "750"};
}

} // namespace tiz::tizoc
