#pragma once

#include "dist/core/rows/objects.h"
#include "dist/entry/forms/entry_form.h"

namespace tiz::dist {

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

} // namespace tiz::dist
