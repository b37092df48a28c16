#pragma once

#include "tiz10/entry/forms/entry_form.h"

namespace tiz::tiz10 {

/// The window `mainpes`: calculation, reports and workbook of the current enterprise as a whole.
class EnterpriseScreen : public EntryForm {
public:
    EnterpriseScreen(Shell& shell, Context& context);
};

} // namespace tiz::tiz10
