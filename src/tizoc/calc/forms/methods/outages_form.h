#pragma once

#include "tizoc/calc/forms/methods/method_form.h"

namespace tiz::tizoc {

struct Branch;
struct Outage;

/// `avar`: the list of the month's outages and the method that accounts for them.
class OutagesForm : public MethodForm {
public:
    OutagesForm(Shell& shell, Context& context);

private:
    Control& branchList();
    Control& outageList();
    void listCurrentBranch();

    Grid<Branch>& branches_;
    Grid<Outage>& outages_;
};

} // namespace tiz::tizoc
