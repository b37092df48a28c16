#pragma once

#include "tiz10/calc/calculation_period.h"
#include "tiz10/entry/forms/entry_form.h"

namespace tiz::tiz10 {

/// The window `time_pot`: the losses of the current centre over a period of whole days that ends in the year
/// of the settings. The archive and the workbook pair the period shown with the centre's last results.
class PeriodForm : public EntryForm {
public:
    PeriodForm(Shell& shell, Context& context);

private:
    Control& dates();
    Control& commands();

    CalculationPeriod shownPeriod() const;
    int daysOfStoredResults() const;
    void calculate();
    void archive();
    void viewArchive();
    void writeWorkbook();

    void onRefresh() override;

    const int year_;
    int kol_day_ = 0; ///< the days of the last calculation
    bool mayArchive_ = false;
};

} // namespace tiz::tiz10
