#pragma once

#include "shared/forms/month_range_box.h"
#include "tiz10/calc/reports/loss_reports.h"
#include "tiz10/entry/forms/entry_form.h"

#include <optional>

namespace tiz::tiz10 {

/// The window `read_arx`: the archived months of an enterprise, a district or a centre. It may outlive the
/// screen that opened it, and keeps to the object and the year that it was opened with.
class MonthArchiveForm : public EntryForm {
public:
    MonthArchiveForm(Shell& shell, Context& context);

private:
    Control& outputs();
    Control& changes();
    Condition aboveCentre() const;
    Condition onDistrict() const;

    std::optional<LossSummary> rollUp();
    void preview(LossLayout layout);
    void writeWorkbook();
    void deleteChosen();
    void deriveEarlier();

    void onOpen() override { range_.focusPeriodList(); }

    const int year_;
    int pm_end_;   ///< the first month of the range; `wholeYear` once that entry has been used
    QString lmec_; ///< the tag of the last one, which need not be archived
    MonthRangeBox range_;
};

} // namespace tiz::tiz10
