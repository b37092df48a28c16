/*
 * Builds the full editing window over the branch table, on top of the grid that BranchWindow sets
 * up. The constructor prepares the branches, adds the electrical columns and then those of length,
 * class and mark, and lays the search and two rows of buttons beneath. Masks, styles and the marks
 * on offer depend on whether a branch is a line or a transformer. Recalculation, exchange and
 * reports are done by functions outside the class, which get the context and, where order matters,
 * the rows as shown.
 */
#include "tizoc/core/forms/branch_editor.h"

#include "platform/ui/shell.h"
#include "tizoc/core/branches/catalogues.h"
#include "tizoc/core/branches/upkeep.h"
#include "tizoc/core/exchange/workbooks.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/core/forms/grid_parts.h"
#include "tizoc/core/forms/searches.h"
#include "tizoc/core/forms/sections_form.h"
#include "tizoc/core/reports.h"
#include "tizoc/core/voltage_classes.h"

namespace tiz::tizoc {

namespace {

// Both masks are captured by value because the grid calls the function long after this one has
// returned. The kind is asked for each branch, so a line that is given a ratio gets the
// transformer's mask from then on.
std::function<Mask(const Branch&)> maskByKind(Mask ofTransformer, Mask ofLine) {
    return [=](const Branch& branch) { return branch.isTransformer() ? ofTransformer : ofLine; };
}

// The class is set at once because marksOnOffer() looks marks up by it.
Branch newBranch() {
    Branch branch;
    branch.unom = defaultClass;
    return branch;
}

} // namespace

BranchEditor::BranchEditor(Shell& shell, Context& context)
    : BranchWindow(shell, context, "Ввод и редактирование данных о ветвях") {
    prepareBranches(context.tables);
    addParameterColumns();
    addMakeColumns();
    // The base class keeps pvrec up to date, so the editor opens at the branch last current in
    // either window over this table.
    grid_.setCurrent(context.browsing.pvrec);
    setSize(1300, 0); // leaves room for the column that appears when the scheme is unlocked
    setContent(column({grid_, branchSearch(*this, grid_, context.browsing), parameterButtons(), rowButtons(),
                       lockWarning(*this, context)}));
}

void BranchEditor::addParameterColumns() {
    const QString states = "Ветвь включена-1, отключена -0";
    grid_.column("B", &Branch::sw_l)
        .tip("Наличие выключателей в ветви")
        .statusTip("Наличие выключателя в ветви");
    grid_.column("В/O", &Branch::otkl).width(3).sortable().tip(states).statusTip(states);
    grid_.column("R,Ом", &Branch::r_vet, "99999.9999").width(8).sortable();
    grid_.column("X, Ом", &Branch::x_vet, "99999.9999").width(8).sortable();
    grid_.column("G,мкС", &Branch::g_vet, "99999.999").width(7).sortable();
    grid_.column("B,мкС", &Branch::b_vet, "99999.999").width(9).sortable();
    // A line takes any ratio: typing one is how it becomes a transformer.
    grid_.column("KТпрод", &Branch::kt1).width(7).sortable().mask(maskByKind("99.9999", {}));
    // The second ratio means nothing for a line, so its cell stays blank there, while any value
    // other than 0 is tinted.
    grid_.column("KТпоп.", &Branch::kt2)
        .width(5)
        .mask(maskByKind("99.99", "9"))
        .blankWhen(&Branch::isLine)
        .background([](const Branch& branch) { return highlight(branch.kt2 != 0); });
}

void BranchEditor::addMakeColumns() {
    // One field holds two quantities: kilometres for a line, with up to three decimals, and the
    // number of units for a transformer, as a whole number. A cell reading 12 is thus 12 km or 12
    // transformers, and the italics tell which.
    grid_.column("L,км; N", &Branch::dlina)
        .width(7)
        .sortable()
        .mask(maskByKind(Mask::notNegative("99"), Mask::notNegative("999.999")))
        .italicWhen(&Branch::isLine)
        .tip("Длина линии, км (Количество тр-ров)");
    grid_.column("F; S", &Branch::s_prov).width(6).readOnly().sortable().italicWhen(&Branch::isLine);
    grid_.column("Uном", &Branch::unom)
        .width(6)
        .sortable()
        .comboBox(QString("0.4,6,10,15,20,35,60,110,150,220,330,500,750").split(','))
        .visibleItems(8);
    addMarkColumn();
    const auto openSections = [this](RowId line) {
        shell().open<SectionsForm>(window::lineSections, context_, line);
    };
    // Sections belong to lines alone, so the button does not respond for a transformer. Visibility
    // is a function, so the column comes and goes with the scheme lock while the window is open.
    grid_.buttons({}, ",..", openSections)
        .tip("Ввод данных об участках линий")
        .readOnlyWhen(&Branch::isTransformer)
        .visibleWhen([this] { return !context_.scheme.pmodfy; })
        .onHeadingClick([this] { user().notice("Ввод данных для составных участков линий"); });
}

// The drop-down is bound to the mark of the current row, so choosing another mark recalculates
// that branch without a press of the button.
Control& BranchEditor::parameterButtons() {
    // The grid goes back to its first row only when the recalculation reports that it took place;
    // otherwise the user keeps their position.
    const auto recalculateAll = [this] {
        if (recalculateAllBranches(context_))
            grid_.setPosition(0);
    };
    return row({
        "Марка",
        dropDown([this] { return marksOnOffer(); }, grid_.currentRow()(&Branch::marka))
            .width(24)
            .visibleItems(30)
            .enabledWhen([this] { return !context_.scheme.pmodfy; })
            .onChange([this] { recalculateCurrent(); }),
        schemeButton(*this, context_, "Рассчитать параметры выбранной ветви",
                     [this] { recalculateCurrent(); })
            .tip(parametersTip),
        schemeButton(*this, context_, "Пересчитать параметры всех ветвей", recalculateAll).tip(parametersTip),
        stretch(),
        schemeButton(*this, context_, "Восстановление схемных параметров ",
                     [this] { restoreAllMarks(context_); })
            .tip("Ориентировочное определение марки  провода и трансформатора  по параметрам линии"),
    });
}

// Printing and export both take order(), so the report and the workbook list the branches as the
// grid has them sorted. These two are plain buttons, since they do not edit the scheme, while the
// others are scheme buttons.
Control& BranchEditor::rowButtons() {
    return row({
        schemeButton(*this, context_, "Добавить", [this] { grid_.append(newBranch()); })
            .tip("Добавить ветвь"),
        schemeButton(*this, context_, "Копировать", [this] { grid_.copyCurrent(); }).tip("Копировать ветвь"),
        schemeButton(*this, context_, "Удалить", [this] { grid_.deleteCurrent(); }).tip("Удалить ветвь"),
        button("Печать",
               [this] { user().preview(branchReport(context_, context_.tables.vtv.rows(order()))); })
            .tip("Печать информации о ветвях"),
        stretch(),
        button("Вывести информацию в файл Ветви.xlsx",
               [this] {
                   // The export renumbers the branches before it writes, so the IDs in the grid
                   // may change here.
                   xexpv(context_, order());
                   grid_.setPosition(0);
               }),
        schemeButton(*this, context_, "Считать информацию из файла Ветви.xlsx", [this] { ximpv(context_); })
            .tip("Информация о существующих ветвях будет заменена, о новых - добавлена"),
    });
}

// Wires and transformers come from separate catalogues, each narrowed to the branch's own class: a
// line at 110 is offered the wires for 110.
QStringList BranchEditor::marksOnOffer() const {
    const Branch branch = *grid_.currentRow();
    const Catalogues catalogues(context_.tables);
    return branch.isLine() ? catalogues.wireMarks(branch.unom) : catalogues.transformerMarks(branch.unom);
}

// With no current row the calculation is skipped, but the focus still returns to the grid from the
// button or list.
void BranchEditor::recalculateCurrent() {
    if (grid_.current() != noRow)
        recalculateBranch(context_, grid_.current());
    grid_.focus();
}

// The midpoints are checked once, when editing is over, rather than after each change.
void BranchEditor::onClose() {
    checkMidpoints(context_);
}

} // namespace tiz::tizoc
