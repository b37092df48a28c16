#pragma once

#include "tizoc/core/forms/branch_window.h"

namespace tiz::tizoc {

/// The window `grvtv`: the branch table in a grid, with the calculation of parameters from marks.
class BranchEditor : public BranchWindow {
public:
    BranchEditor(Shell& shell, Context& context);

private:
    void addParameterColumns();
    void addMakeColumns();
    Control& parameterButtons();
    Control& rowButtons();
    QStringList marksOnOffer() const;
    void recalculateCurrent();
    void onClose() override;
};

} // namespace tiz::tizoc
