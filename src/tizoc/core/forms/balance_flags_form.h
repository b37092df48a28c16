#pragma once

#include "tizoc/core/forms/branch_window.h"

namespace tiz::tizoc {

/// The form `otpvtv`: marks the branches whose flow or losses add to the supply of a voltage class.
class BalanceFlagsForm : public BranchWindow {
public:
    BalanceFlagsForm(Shell& shell, Context& context);
};

} // namespace tiz::tizoc
