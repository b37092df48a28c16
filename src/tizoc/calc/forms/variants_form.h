#pragma once

#include "platform/ui/form.h"

class QLabel;

namespace tiz::tizoc {

struct Context;

/// The dialog `avto_ur`: the levels and node groups of the variant runs, and the start of a batch.
class VariantsForm : public Form {
public:
    VariantsForm(Shell& shell, Context& context);

private:
    Control& factors();
    Control& nodeGroups();
    void runBatch();
    void showResults();

    Context& context_;
    QLabel* progress_;
};

/// The dialog `group`: the branches whose flows the variant runs record.
class ControlledBranchesForm : public Form {
public:
    ControlledBranchesForm(Shell& shell, Context& context);
};

/// The dialog `small_fak`: the losses, by load level, that the variant runs leave out of their results.
class SmallFactorsForm : public Form {
public:
    SmallFactorsForm(Shell& shell, Context& context);
};

/// The dialog `nxpe`: the results of the variant runs.
class VariantResultsForm : public Form {
public:
    VariantResultsForm(Shell& shell, Context& context);
};

} // namespace tiz::tizoc
