/*
 * Ties two drop-downs together: picking a first month rewrites the tag of the last one and moves
 * the focus to the period list.
 */
#include "shared/forms/month_range_box.h"

#include "platform/ui/form.h"
#include "shared/months.h"

namespace tiz {
namespace {

Control& firstMonthList(Form& form, int& firstMonth, QString& lastTag, const int& year, Control& periodList) {
    return form.dropDown(genitiveMonthNames(), &firstMonth).onChange([&] {
        lastTag = monthTag(firstMonth, year);
        periodList.focus();
    });
}

} // namespace

// `periodList_` must be declared before `content_`, whose initialiser passes it to the first-month
// list and places it in the row.
MonthRangeBox::MonthRangeBox(Form& form, int& firstMonth, QString& lastTag, const int& year, Choices periods)
    : periodList_(form.dropDown(std::move(periods), &lastTag).width(12)),
      content_(form.group("Архив за период:",
                          {form.row({"c: ", firstMonthList(form, firstMonth, lastTag, year, periodList_),
                                     "по", periodList_, form.stretch()})})) {}

Control& withCumulativeHint(Control& button) {
    const QString hint = "нарастающим итогом с начала года";
    return button.tip(hint).statusTip(hint);
}

} // namespace tiz
