/*
 * Sets up the grid that the windows over the branch table share: the identifying columns, the lock
 * and the record of the current row.
 */
#include "tizoc/core/forms/branch_window.h"

#include "tizoc/core/forms/grid_parts.h"

namespace tiz::tizoc {

BranchWindow::BranchWindow(Shell& shell, Context& context, const QString& title)
    : Form(shell, title), context_(context), grid_(sortableGrid(*this, context, context.tables.vtv)) {
    grid_.column("ID", &Branch::npl).width(4).readOnly().sortable();
    grid_.column("Начало", &Branch::nvn).width(6).sortable();
    grid_.column("Конец", &Branch::nvk).width(6).sortable();
    grid_.column("Название", &Branch::name_vet).width(20).sortable();
    districtColumn(grid_, "Р-н", &Branch::n_r).sortable();
    grid_.skipFirstColumn();
    grid_.setVisibleRows(17);
    // Asked anew as a function, so locking the scheme also affects a window already open.
    grid_.readOnlyWhen([this] { return context_.scheme.pmodfy; });
    grid_.onCurrent([this] { context_.browsing.pvrec = grid_.current(); });
}

// Kept out of the constructor so that each derived window can choose the column's place among its
// own.
void BranchWindow::addMarkColumn() {
    grid_.column("Марка", &Branch::marka)
        .width(20)
        .readOnly()
        .sortable()
        .italicWhen(&Branch::isLine)
        .background([](const Branch& branch) { return highlight(branch.dlin1 != 0); });
}

} // namespace tiz::tizoc
