#pragma once

#include "dist/entry/forms/entry_form.h"

namespace tiz::dist {

/// The window `mainpes`: calculation, reports and workbook of the current enterprise as a whole.
class EnterpriseScreen : public EntryForm {
public:
    EnterpriseScreen(Shell& shell, Context& context);
};

} // namespace tiz::dist
