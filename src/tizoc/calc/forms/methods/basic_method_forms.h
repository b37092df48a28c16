#pragma once

#include "tizoc/calc/forms/methods/method_form.h"
#include "tizoc/calc/methods/basic_methods.h"

namespace tiz::tizoc {

struct Settings;

/// What the dialogs of methods 1 and 2 share: a check box that reveals the exact factor of the load graph.
class BasicMethodForm : public MethodForm {
protected:
    BasicMethodForm(Shell& shell, Context& context, const QString& title);

    Control& exactFactor(const QString& caption, double Settings::*factor);
    Control& runButton(MethodOutcome (*method)(Context&, GraphShape));

private:
    bool exact_ = false;
};

/// `menu1`: the maximum-losses method.
class MaximumLossesForm : public BasicMethodForm {
public:
    MaximumLossesForm(Shell& shell, Context& context);
};

/// `menum2`: the average-loads method, and the way to all its variants.
class AverageLoadsForm : public BasicMethodForm {
public:
    AverageLoadsForm(Shell& shell, Context& context);

private:
    void openReverseFlows();
};

/// `menu4`: the calculated-days method.
class CalculatedDaysForm : public MethodForm {
public:
    CalculatedDaysForm(Shell& shell, Context& context);
};

} // namespace tiz::tizoc
