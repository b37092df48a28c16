#pragma once

#include "tiz10/core/rows/objects.h"
#include "tiz10/entry/forms/entry_form.h"

namespace tiz::tiz10 {

/// The window `tkz`: how the current supply centre is fed, and the impedance that follows from it.
class ShortCircuitForm : public EntryForm {
public:
    ShortCircuitForm(Shell& shell, Context& context);

private:
    Control& supplyScheme();
    Control& supplyData();
    void estimate();

    RowRef<Centre> centre_;
    double faultCurrent_ = 0; ///< of the last estimate, kA
};

} // namespace tiz::tiz10
