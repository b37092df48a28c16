/*
 * Builds the search rows placed under the node and branch grids. The input boxes write straight
 * into the shared Browsing record, and each find button runs a condition that reads the record at
 * the time of the click. A condition both moves the grid and reports whether it succeeded; the
 * common button handles failure and focus.
 */
#include "tizoc/core/forms/searches.h"

#include "tizoc/core/text.h"

namespace tiz::tizoc {

namespace {

constexpr char noSuchNode[] = "Такого узла нет";
constexpr char noSuchBranch[] = "Такой ветви нет";

// `find` returns false only when the user should be told that nothing was found. The action copies
// `complaint` and `find`, but refers to the form and grid, which must outlive the button.
Control& findButton(Form& form, GridBase& grid, const QString& complaint, const Condition& find) {
    return form.button("Найти", [&form, &grid, complaint, find] {
        if (!find()) {
            form.user().notice(complaint);
            grid.setPosition(0);
        }
        // Runs after success and failure alike, so the keyboard is back in the grid.
        grid.focus();
    });
}

Control& numberBox(Form& form, int& number) {
    return form.field(&number, "99999999");
}

// Node and branch names are sought through this one field, so forms given the same Browsing share
// the typed text.
Control& nameBox(Form& form, Browsing& sought) {
    return form.field(&sought.nazvuv).width(22);
}

/// Either number may be left out as 0.
bool joins(const Branch& branch, int a, int b) {
    // With both numbers given the direction does not matter: 5 and 7 match a branch 5-7 as well as
    // 7-5.
    if (a > 0 && b > 0)
        return (branch.nvn == a && branch.nvk == b) || (branch.nvn == b && branch.nvk == a);
    // The larger number is the one that was given: 12 and 0 look for branches that touch node 12.
    // The caller rules out the case where both are missing.
    return branch.touches(std::max(a, b));
}

} // namespace

Control& nodeNumberSearch(Form& form, Grid<Node>& grid, Browsing& sought, const QString& label) {
    // Searches with findFirst, as a number is meant to lead to one node; the name search uses
    // findNext, because several names can contain the same text.
    const auto find = [&] {
        return grid.findFirst([&](const Node& node) { return node.n_uzl == sought.nom1; });
    };
    return form.row(
        {label, numberBox(form, sought.nom1).named("nom1").tip("Введите номер узла, который нужно найти"),
         findButton(form, grid, noSuchNode, find).tip("Поиск узла по его номеру")});
}

Control& nodeNameSearch(Form& form, Grid<Node>& grid, Browsing& sought, const QString& label) {
    const auto find = [&] {
        return grid.findNext([&](const Node& node) { return nameContains(node.name_uz, sought.nazvuv); });
    };
    return form.row({label, nameBox(form, sought).tip("Введите название узла, которое нужно найти"),
                     findButton(form, grid, noSuchNode, find).tip("Поиск узла по его названию")});
}

Control& branchSearch(Form& form, Grid<Branch>& grid, Browsing& sought) {
    const auto byEnds = [&] {
        // With both boxes at 0 the search counts as successful, so the button only focuses the
        // grid and shows no complaint.
        const bool nothingSought = sought.nom2 <= 0 && sought.nom3 <= 0;
        return nothingSought ||
               grid.findNext([&](const Branch& branch) { return joins(branch, sought.nom2, sought.nom3); });
    };
    const auto byName = [&] {
        return grid.findNext(
            [&](const Branch& branch) { return nameContains(branch.name_vet, sought.nazvuv); });
    };
    return form.row({
        "Начало и (или) конец ветви",
        numberBox(form, sought.nom2)
            .named("nom2")
            .tip("Введите начальный номер ветви, которую нужно найти")
            .statusTip("При задании 0 поиск производится по конечному узлу"),
        numberBox(form, sought.nom3)
            .named("nom3")
            .tip("Введите конечный номер ветви, которую нужно найти")
            .statusTip("При задании 0 поиск производится по начальному узлу"),
        findButton(form, grid, noSuchBranch, byEnds).tip("Поиск ветви по номерам узлов"),
        "Название ветви",
        nameBox(form, sought).tip("Введите название ветви, которое нужно найти"),
        findButton(form, grid, noSuchBranch, byName).tip("Поиск ветви по ее названию"),
        form.stretch(),
    });
}

} // namespace tiz::tizoc
