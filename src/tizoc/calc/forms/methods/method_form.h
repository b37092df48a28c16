#pragma once

#include "platform/ui/form.h"
#include "tizoc/calc/methods/method_outcome.h"

namespace tiz::tizoc {

struct Context;

/// The base of the dialogs of the loss methods.
class MethodForm : public Form {
protected:
    MethodForm(Shell& shell, Context& context, const QString& title, int traits = 0);

    /// A dialog closes when its run has finished, and so does the dialog `opener` that it was opened from.
    void closeAfter(MethodOutcome outcome, const QString& opener = {});

    /// Opens a window that works with the node energies, which from now on refer to the whole period.
    void openOnPeriodEnergies(const QString& name);

    Context& context_;
};

} // namespace tiz::tizoc
