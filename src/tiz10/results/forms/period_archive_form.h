#pragma once

#include "tiz10/calc/reports/loss_reports.h"
#include "tiz10/entry/forms/entry_form.h"
#include "tiz10/results/archive/period_archive.h"

namespace tiz::tiz10 {

/// The window `read_arl`: the non-standard periods that a centre has stored in one year. The period that the
/// user acts on becomes the one of the period window.
class PeriodArchiveForm : public EntryForm {
public:
    PeriodArchiveForm(Shell& shell, Context& context, const ObjectPath& centre, int year);

private:
    QStringList entries() const;
    Control& command(const QString& caption, Action action);

    StoredPeriod adoptChosen();
    void preview(LossLayout layout);
    void writeWorkbook();
    void deleteChosen();

    void onRefresh() override;

    const int year_;
    std::vector<StoredPeriod> periods_;
    QString chosen_; ///< the text of one of them
};

} // namespace tiz::tiz10
