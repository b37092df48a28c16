/*
 * Supports the month archives: it lists the periods of a year, refuses unusable ones, and scales
 * the figures of a base month to another month.
 */
#include "shared/month_archive.h"

#include "platform/base/numbers.h"
#include "platform/base/user.h"
#include "shared/months.h"

namespace tiz {

QStringList periodList(QStringList tags, int year) {
    tags.removeDuplicates();
    // Once a single year is left, sorting the tags as text puts them in month order.
    tags.removeIf([year](const QString& tag) { return yearOfTag(tag) != year; });
    tags.sort();
    return tags.isEmpty() ? QStringList{""} : tags;
}

void tellWrongPeriod(User& user) {
    user.notice("НЕВЕРНЫЙ ПЕРИОД");
}

// Each factor uses those declared before it, so the order of the members matters. Twice the supply
// over equal days with equal `vday` gives eotn 2, dot 1, dotn 2 and dek 4. The supply of the base
// must not be 0, and `isUsableBase` refuses such a month.
MonthFactors::MonthFactors(const MonthLoad& month, const MonthLoad& base)
    : eotn(month.supply / base.supply), dot(ratio(month.days, base.days)), dotn(eotn / dot),
      dek(square(dotn) * dot * ratio(month.vday, base.vday)) {}

bool isUsableBase(User& user, int month, double supply, bool isArchived) {
    if (month == wholeYear)
        tellWrongPeriod(user);
    else if (supply <= 0 || !isArchived)
        user.notice("Нет информации для расчета");
    else
        return true;
    return false;
}

} // namespace tiz
