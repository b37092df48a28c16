#pragma once

namespace tiz {

/// Weekend days and public holidays of a month 1-12, or of the whole year.
int daysOff(int month, int year);

} // namespace tiz
