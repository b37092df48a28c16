/*
 * Resolves a search request to a record and marks the node it leads to on the diagram, or tells
 * the user that there is none. A search by number, id or name passes its row to showNode or
 * showBranch, while branchByEnds marks the entered start node itself.
 */
#include "tizoc/diagram/search.h"

#include "tizoc/core/text.h"

#include <algorithm>

namespace tiz::tizoc {
namespace {

constexpr char noSuchBranch[] = "Такой ветви нет";

} // namespace

void NetworkSearch::showNode(RowId node) {
    if (node == noRow)
        return user_.notice("Такого узла нет");
    diagram_.showFound(tables_.uzl[node].n_uzl);
}

void NetworkSearch::showBranch(RowId branch) {
    if (branch == noRow)
        return user_.notice(noSuchBranch);
    // The far end goes into nom2, since the diagram is given only the start node.
    sought_.nom2 = tables_.vtv[branch].nvk;
    diagram_.showFound(tables_.vtv[branch].nvn);
}

template <class Row>
RowId NetworkSearch::nextNamed(const Table<Row>& table, QString Row::*name) {
    const RowIds matches =
        table.where([&](const Row& row) { return nameContains(row.*name, sought_.nazvuv); });
    // The binary search relies on where() giving the matches in ascending order.
    const auto next = std::ranges::lower_bound(matches, findrec_);
    const RowId found = next == matches.end() ? noRow : *next;
    // A match in the last record wraps round: of 5 records, a match at 3 continues from 4, one at
    // 5 from 1.
    findrec_ = found == table.recordCount() ? 1 : found + 1;
    return found;
}

void NetworkSearch::nodeByNumber() {
    showNode(tables_.uzl.find({sought_.nom1}));
}

void NetworkSearch::branchByEnds() {
    if (sought_.nom1 <= 0 || sought_.nom2 <= 0)
        return user_.notice("Должны быть заданы начало и конец ветви");
    const auto joinsThem = [this](const Branch& branch) {
        // Ordering both pairs makes the direction irrelevant: a branch stored as 7 to 3 answers a
        // request for 3 and 7.
        return std::minmax(branch.nvn, branch.nvk) == std::minmax(sought_.nom1, sought_.nom2);
    };
    if (std::ranges::none_of(tables_.vtv, joinsThem))
        return user_.notice(noSuchBranch);
    diagram_.showFound(sought_.nom1);
}

void NetworkSearch::branchById() {
    if (sought_.nom3 <= 0)
        return user_.notice("Должен быть задан идентификатор ветви");
    showBranch(tables_.vtv.find({sought_.nom3}));
}

void NetworkSearch::nodeByName() {
    showNode(nextNamed(tables_.uzl, &Node::name_uz));
}

void NetworkSearch::branchByName() {
    showBranch(nextNamed(tables_.vtv, &Branch::name_vet));
}

} // namespace tiz::tizoc
