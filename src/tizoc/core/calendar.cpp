/*
 * Joins the month's text from `n_mec` and the year, padded to four characters.
 */
#include "tizoc/core/calendar.h"

namespace tiz::tizoc {

QString periodText(int month, int year) {
    return QString(" за %1 %2").arg(n_mec(month)).arg(year, 4);
}

} // namespace tiz::tizoc
