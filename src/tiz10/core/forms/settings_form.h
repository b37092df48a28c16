#pragma once

#include "platform/ui/form.h"
#include "platform/ui/row_ref.h"
#include "tiz10/core/rows/settings.h"

namespace tiz::tiz10 {

struct Context;

/// The window `comm_inf`: the period and the options of the calculations.
class SettingsForm : public Form {
public:
    SettingsForm(Shell& shell, Context& context);

private:
    Control& mainPage();
    Control& additionalPage();

    void onActivate() override;
    void onEdit() override;

    Context& context_;
    RowRef<Settings> settings_;
};

} // namespace tiz::tiz10
