#pragma once

#include "platform/tables/row_id.h"
#include "platform/ui/form.h"

namespace tiz::tizoc {

struct Context;

/// The window `menu_reg`: stores the last power flow under a number and a name, and deletes stored regimes.
class SavedRegimesForm : public Form {
public:
    SavedRegimesForm(Shell& shell, Context& context);

private:
    Control& buttons();
    void choose(RowId entry);
    void closeIf(bool stored);

    Context& context_;
    int& number_;
    QString& name_;
};

} // namespace tiz::tizoc
