#pragma once

#include "tiz10/calc/centre_run.h"
#include "tiz10/entry/forms/entry_form.h"

namespace tiz::tiz10 {

/// The window `mainres`: calculation, archive, reports and workbooks of the current district as a whole.
class DistrictScreen : public EntryForm {
public:
    DistrictScreen(Shell& shell, Context& context);

private:
    Control& identity();
    Control& calculations();
    Control& reports();
    Control& workbooks();

    void calculate(CentreReport centreReports);
    void archive();
    /// Opens a window that may change the supplies, so the results of the run can no longer be archived.
    void leaveFor(const QString& window);

    bool mayArchive_ = false;
};

} // namespace tiz::tiz10
