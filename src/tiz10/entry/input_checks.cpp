/*
 * Repairs missing voltages and faulty load factors in the row it is given, and tests for values
 * that are merely unusual. The tests change nothing, while the repairs write to the row and leave
 * saving it and showing the messages to the caller.
 */
#include "tiz10/entry/input_checks.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

constexpr double leastVoltage = 3;    ///< kV; anything lower has not been entered
constexpr double defaultVoltage = 10; ///< kV
constexpr double defaultLineFillFactor = 0.3;
constexpr double leastUsualTangent = -1;

} // namespace

void fillInVoltages(Centre& centre) {
    // The nominal voltage must be settled first, since the other two copy it: 6, 6.3 and 0 become
    // 6, 6.3 and 6, and three zeros become 10 each.
    if (centre.unom < leastVoltage)
        centre.unom = defaultVoltage;
    if (centre.umax < leastVoltage)
        centre.umax = centre.unom;
    if (centre.umin < leastVoltage)
        centre.umin = centre.unom;
}

bool hasOddTangent(const Line04& line) {
    return line.tg > greatestUsualTangent || line.tg < leastUsualTangent;
}

bool hasOddHouseholdShare(const Line04& line) {
    return line.d_rasp > 1;
}

QStringList correctFactors(Line04& line) {
    QStringList messages;
    if (const QString fault = graphFaults(line).factor; !fault.isEmpty()) {
        line.k_zap = defaultLineFillFactor;
        messages << fault;
    }
    // The faults are computed afresh here, so the minimum is judged against the fill factor as
    // just corrected.
    if (const QString fault = graphFaults(line).minimum; !fault.isEmpty()) {
        line.k_min = line.k_zap;
        messages << fault;
    }
    return messages;
}

} // namespace tiz::tiz10
