/*
 * Takes a node's entries from the card's draft to the tables. The number entered decides the way:
 * the node's own number stores the row in place, a free one renumbers the node, and that of
 * another node merges the two. The diagram is refreshed only after an edit that went through; a
 * refusal returns false and keeps the card open.
 */
#include "tizoc/diagram/edits/node_entry.h"

namespace tiz::tizoc {

using namespace diagram;

void NodeEntry::load(RowId node) {
    node_ = node;
    draft_.take(stored());
}

void NodeEntry::chooseClass(int index) {
    // `index` must be 0..10, as it is not checked. The working voltage goes into the row at once,
    // while the class waits in the draft for save.
    draft_.edit().unom = tables_.uzl.edit(node_).umod = punk[index];
}

bool NodeEntry::save() {
    diagram_.state().defaults.nom_unu = shownClass();
    Node entered = draft_.appliedTo(stored());
    // The voltage is rounded to the nominal one of its class, so 115 becomes 110; 900 and more
    // stay as entered.
    if (entered.unom < pukk.back())
        entered.unom = punk[voltageClass(entered.unom)];

    const RowId other = tables_.uzl.find({entered.n_uzl});
    const bool done = entered.n_uzl == stored().n_uzl ? storeInPlace(entered)
                      : other == noRow                ? renumber(entered)
                                                      : merge(entered, tables_.uzl[other]);
    if (done)
        diagram_.refresh();
    return done;
}

bool NodeEntry::storeInPlace(const Node& entered) {
    // The node's own cell counts as taken, so the test applies only when the cell has changed.
    if (cellOf(entered) != cellOf(stored()) && takenCells(tables_.uzl).contains(cellOf(entered))) {
        user().pause("Узел с такими координатами уже существует!");
        return false;
    }
    tables_.uzl.edit(node_) = entered;
    return true;
}

bool NodeEntry::renumber(const Node& entered) {
    // Number 0 stands for a missing key, and the upkeep at start drops such rows.
    if (entered.n_uzl <= 0) {
        user().pause("Номер узла должен быть больше нуля!");
        return false;
    }
    if (hasBranches(tables_.vtv, stored().n_uzl) &&
        !user().agrees({"Переименовать узел и все присоединенные к нему ветви?"}))
        return false;
    Node& node = tables_.uzl.edit(node_);
    node.unom = entered.unom;
    node.tip_uz = entered.tip_uz;
    diagram_.editor().renumber(node_, entered.n_uzl);
    return true;
}

bool NodeEntry::merge(const Node& entered, const Node& other) {
    // The branches handed over keep their class and ratio, so both nodes must have the same
    // nominal voltage. On refusal the draft gets its former number back.
    if (other.unom != entered.unom) {
        user().pause("Такой узел уже существует в схеме c другим номинальным напряжением!");
        draft_.edit().n_uzl = draft_.taken().n_uzl;
        return false;
    }
    if (!user().agrees({QString("Объединить узел %1 c узлом %2?").arg(other.n_uzl).arg(stored().n_uzl)}))
        return false;
    diagram_.editor().merge(node_, other.n_uzl);
    return true;
}

bool NodeEntry::remove() {
    if (!user().agrees({"Удалить узел и все присоединенные к нему ветви?"}))
        return false;
    diagram_.editor().deleteFragment({node_});
    diagram_.refresh();
    return true;
}

} // namespace tiz::tizoc
