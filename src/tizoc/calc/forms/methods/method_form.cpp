/*
 * Gives the dialogs of the loss methods their common ways to end after a run and to open a window
 * on whole-period energies.
 */
#include "tizoc/calc/forms/methods/method_form.h"

#include "platform/ui/shell.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

MethodForm::MethodForm(Shell& shell, Context& context, const QString& title, int traits)
    : Form(shell, title, traits), context_(context) {}

void MethodForm::closeAfter(MethodOutcome outcome, const QString& opener) {
    // Any other outcome leaves both dialogs open, ready for another run.
    if (outcome != MethodOutcome::Finished)
        return;
    close();
    if (!opener.isEmpty())
        shell().close(opener);
}

void MethodForm::openOnPeriodEnergies(const QString& name) {
    // Set before the window opens, so that it already finds the new day count while it is being
    // built.
    context_.period.pnday = context_.period.pkol_day;
    shell().open(name);
}

} // namespace tiz::tizoc
