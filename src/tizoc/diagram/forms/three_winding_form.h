#pragma once

#include "platform/ui/form.h"
#include "tizoc/diagram/edits/three_winding.h"
#include "tizoc/diagram/network_diagram.h"

namespace tiz::tizoc {

/// The window `vv_tr3`: adds a three-winding transformer at a node of the editor.
class ThreeWindingForm : public Form {
public:
    ThreeWindingForm(Shell& shell, NetworkDiagram& diagram, RowId highNode);

private:
    Control& numberBox(int& number);
    Control& voltageBox(double& voltage);
    Control& markBox(QString& mark);

    ThreeWinding transformer_;
};

} // namespace tiz::tizoc
