#pragma once

#include "tizoc/calc/forms/methods/method_form.h"

namespace tiz::tizoc {

struct Node;
struct RegisterRow;

/// `tranzit`: the transit groups and the method that nets them.
class TransitForm : public MethodForm {
public:
    TransitForm(Shell& shell, Context& context);

private:
    void declareCandidates();
    void declareGroups();
    Control& addButton(int group);

    Grid<Node>& candidates_;
    Grid<RegisterRow>& groups_;
};

} // namespace tiz::tizoc
