#pragma once

#include "tizoc/calc/forms/methods/method_form.h"
#include "tizoc/calc/methods/scheme_methods.h"

namespace tiz::tizoc {

/// A list of network cases that a method runs one after the other.
class SchemeListForm : public MethodForm {
protected:
    SchemeListForm(Shell& shell, Context& context, SchemeList list, const QString& title, int traits = 0);

    Control& runButton(const QString& caption);
    /// The line that names the scheme being calculated.
    Control& progressLine();

    Grid<Settings>& schemes_; ///< starts with the column of file names

private:
    void run();

    SchemeList list_;
    QString progress_;
};

/// `metod1` and `metod2`: the typical schemes of the maximum-losses and the average-loads method.
class TypicalSchemesForm : public SchemeListForm {
public:
    TypicalSchemesForm(Shell& shell, Context& context, SchemeList list);

private:
    void chooseScheme();
};

/// `peretok`: the telemetry regimes of the reverse-flows method.
class ReverseFlowsForm : public SchemeListForm {
public:
    ReverseFlowsForm(Shell& shell, Context& context);
};

} // namespace tiz::tizoc
