#pragma once

#include "tiz10/core/rows/objects.h"
#include "tiz10/entry/forms/entry_form.h"

namespace tiz::tiz10 {

/// The window `zp`: the data of the current supply centre, and its calculations and reports.
class CentreForm : public EntryForm {
public:
    CentreForm(Shell& shell, Context& context);

private:
    Control& identity();
    Control& busData();
    Control& loadGraph();
    Control& graphFactors();
    Control& commands();

    void onActivate() override { check(); }
    void check();
    void calculate();

    RowRef<Centre> centre_;
};

} // namespace tiz::tiz10
