/*
 * Lists the nodes of an open section editor and edits them directly in that editor's buffer, so a
 * change, copy or deletion is in the scheme at once. The number to look for is a reference to a
 * value owned elsewhere and outlives the window. Both references must stay valid while the window
 * is open, and the editor sees to that by closing it.
 */
#include "tiz10/entry/forms/node_list_form.h"

#include "tiz10/core/rows/schemes.h"
#include "tiz10/entry/forms/list_commands.h"
#include "tiz10/entry/forms/numbering.h"

namespace tiz::tiz10 {

template <class Node>
NodeListForm<Node>::NodeListForm(Shell& shell, Table<Node>& tmpuzl, int& searched)
    : Form(shell, "Информация об узлах"), nodes_(grid(tmpuzl)), searched_(searched) {
    nodes_.named("tmpuzl");
    nodes_.setVisibleRows(14);
    nodes_.column("Номер", &Node::nyzl, nodeNumber()).sortable();
    nodes_.column("Название узла", &Node::nazv).sortable().width(30);
    nodes_.column("Х", &Node::poz_h);
    nodes_.column("Y", &Node::poz_v);
    setContent(column({
        nodes_,
        note(sortingNote),
        row({button("Копия", [this] { copy(); }),
             button("Удалить", [this, &tmpuzl] { deleteAndStepBack(nodes_, tmpuzl, user()); }), stretch(),
             button("Отменить сортировку", [this] { nodes_.unsort(); })}),
        row({"Для поиска узла введите его номер", field(&searched_, nodeNumber()),
             button("Найти", [this] { find(); })}),
        note("Названия узлов формируются автоматически по данным \"комментарий-2\" при создании схемы"),
    }));
    setPlace(Qt::AlignRight | Qt::AlignVCenter);
}

// The copy keeps the node number of its source until the user enters another.
template <class Node>
void NodeListForm<Node>::copy() {
    nodes_.append(*nodes_.currentRow());
}

template <class Node>
void NodeListForm<Node>::find() {
    // Zero means that no number is given, so the supply bus, node 0, cannot be searched for; the
    // button then steps one row on, from position 3 to 4.
    if (searched_ > 0)
        return findOnward(
            nodes_, [this](const Node& node) { return node.nyzl == searched_; }, user(), "Такого узла нет");
    nodes_.setPosition(nodes_.position() + 1);
    nodes_.focus();
}

// The member templates are defined in this source file, so each kind of node has to be
// instantiated here for the editors to link.
template class NodeListForm<FeederNode>;
template class NodeListForm<LineNode>;

} // namespace tiz::tiz10
