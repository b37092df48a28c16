#pragma once

#include "platform/ui/form.h"
#include "tizoc/core/context.h"
#include "tizoc/core/exchange/data_set.h"

namespace tiz::tizoc {

/// The window `main`: the program's switchboard. It reaches other windows and the calculations by
/// name. Closing it ends the program.
class MainForm : public Form {
public:
    MainForm(Shell& shell, Context& context);

private:
    Control& dataPage();
    Control& calculationPage();
    Control& resultsPage();

    Action opens(const QString& name);
    /// The same for what would change the results under the eyes of their viewer, which is closed first.
    Action opensWithoutViewer(const QString& name);
    void openBranchEditor();
    void openCorona();
    void load(DataSetPart part);
    void printLastTotals();
    void onClose() override;

    Context& context_;
};

} // namespace tiz::tizoc
