/*
 * Gives windows over the branch table a common grid, a mark column that they can add, and a search
 * bar. The grid is read-only while scheme.pmodfy is set, and its current row is passed on through
 * browsing.pvrec. The search boxes write straight into the shared Browsing object, where the
 * search conditions read the values when a button is pressed.
 */
#include "main/core/forms/branch_window.h"

#include "main/core/forms/grid_parts.h"
#include "main/core/text.h"

namespace tiz::mainnet {

namespace {

constexpr char noSuchBranch[] = "Такой ветви нет";

/// Either number may be left out as 0.
bool joins(const Branch& branch, int a, int b) {
    // With both numbers given the direction does not matter: 5 and 9 match a branch from 5 to 9
    // and one from 9 to 5. With 0 and 7, max picks 7 and either end may be 7.
    if (a > 0 && b > 0)
        return (branch.nvn == a && branch.nvk == b) || (branch.nvn == b && branch.nvk == a);
    return branch.touches(std::max(a, b));
}

} // namespace

BranchWindow::BranchWindow(Shell& shell, Context& context, const QString& title)
    : Form(shell, title), context_(context), grid_(sortableGrid(*this, context, context.tables.vtv)) {
    grid_.column("ID", &Branch::npl).width(4).readOnly().sortable();
    grid_.column("Начало", &Branch::nvn).width(6).sortable();
    grid_.column("Конец", &Branch::nvk).width(6).sortable();
    grid_.column("Название", &Branch::name_vet).width(22).sortable();
    districtColumn(grid_, "Р-н", &Branch::n_r).sortable();
    grid_.setVisibleRows(17);
    grid_.readOnlyWhen([this] { return context_.scheme.pmodfy; });
    grid_.onCurrent([this] { context_.browsing.pvrec = grid_.current(); });
}

void BranchWindow::addMarkColumn() {
    grid_.column("Марка", &Branch::marka)
        .width(20)
        .readOnly()
        .sortable()
        .italicWhen(&Branch::isLine)
        .background([](const Branch& branch) { return highlight(branch.dlin1 != 0); });
}

Control& BranchWindow::searchBar() {
    Browsing& sought = context_.browsing;
    // The buttons keep these lambdas after the function has returned. They reach the Browsing
    // object and the window by reference, so both must outlive the buttons.
    const auto byEnds = [&] {
        // Two empty boxes count as a hit, so findButton neither complains nor moves the grid.
        // Without this, joins would look for a branch that touches node 0.
        const bool nothingSought = sought.nom2 <= 0 && sought.nom3 <= 0;
        return nothingSought ||
               grid_.findNext([&](const Branch& branch) { return joins(branch, sought.nom2, sought.nom3); });
    };
    const auto byName = [&] {
        return grid_.findNext(
            [&](const Branch& branch) { return nameContains(branch.name_vet, sought.nazvuv); });
    };
    return row({
        "Начало и (или) конец ветви",
        numberBox(*this, sought.nom2)
            .named("nom2")
            .tip("Введите начальный номер ветви, которую нужно найти")
            .statusTip("При задании 0 поиск производится по конечному узлу"),
        numberBox(*this, sought.nom3)
            .named("nom3")
            .tip("Введите конечный номер ветви, которую нужно найти")
            .statusTip("При задании 0 поиск производится по начальному узлу"),
        findButton(*this, grid_, noSuchBranch, byEnds).tip("Поиск ветви по номерам узлов"),
        "Название ветви",
        nameBox(*this, sought).tip("Введите название ветви, которое нужно найти"),
        findButton(*this, grid_, noSuchBranch, byName).tip("Поиск ветви по ее названию"),
        stretch(),
    });
}

} // namespace tiz::mainnet
