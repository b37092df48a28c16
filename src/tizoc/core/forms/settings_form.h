#pragma once

#include "platform/ui/form.h"
#include "platform/ui/row_ref.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

/// The window `comm_inf`: the settings record. Every entry reaches the calculations at once.
class SettingsForm : public Form {
public:
    SettingsForm(Shell& shell, Context& context);

private:
    Control& lossesPage();
    Control& schemePage();
    Control& powerFlowPage();
    void onActivate() override;
    void onEdit() override;

    Context& context_;
    RowRef<Settings> settings_;
};

} // namespace tiz::tizoc
