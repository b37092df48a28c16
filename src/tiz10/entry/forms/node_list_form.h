#pragma once

#include "platform/ui/form.h"

namespace tiz::tiz10 {

/// The window `uzl10`: the nodes in the buffer of a section editor, which opens and closes it.
template <class Node>
class NodeListForm : public Form {
public:
    /// `searched` is the number to look for, which the list shares with the editors.
    NodeListForm(Shell& shell, Table<Node>& tmpuzl, int& searched);

private:
    void copy();
    void find();

    Grid<Node>& nodes_;
    int& searched_;
};

} // namespace tiz::tiz10
