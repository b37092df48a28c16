/*
 * Turns month numbers into words; n_mec2 gives an empty string outside 1-12.
 */
#include "tiz10/core/calendar.h"

namespace tiz::tiz10 {

QString n_mec2(int month) {
    return genitiveMonthNames().value(month - 1);
}

QString monthTitle(int month, int year) {
    return QString("%1 %2 г.").arg(n_mec(month)).arg(year);
}

} // namespace tiz::tiz10
