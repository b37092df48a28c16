#pragma once

#include "platform/ui/form.h"
#include "tizoc/diagram/network_diagram.h"
#include "tizoc/diagram/scene/display_settings.h"

namespace tiz::tizoc {

/// What the diagram shows and in which colours, with the legend and the hints on the mouse. Choices are
/// stored at once.
class DisplaySettingsForm : public Form {
public:
    DisplaySettingsForm(Shell& shell, std::shared_ptr<NetworkDiagram> diagram);

private:
    Control& switches();
    Control& tick(const QString& caption, Shown flag);
    Control& lineColours();
    Control& colourChoice(const QString& caption, int place);
    Control& nodeLegend();
    Control& regimeLegend();

    std::shared_ptr<NetworkDiagram> diagram_;
    RegisterTable& name_r_;
};

} // namespace tiz::tizoc
