/*
 * Shows the node table in a sortable grid with search fields, row buttons and workbook exchange.
 * One flag in the context, the scheme lock, decides what can be changed: it makes the structural
 * and electrical columns read-only, disables the buttons that add, remove or import rows, and
 * shows the warning below them. Printing and export remain available under the lock and use the
 * row order on screen. Closing the window completes the graphs in the tables.
 */
#include "tizoc/core/forms/node_editor.h"

#include "tizoc/core/exchange/workbooks.h"
#include "tizoc/core/forms/grid_parts.h"
#include "tizoc/core/forms/searches.h"
#include "tizoc/core/nodes.h"
#include "tizoc/core/reports.h"

namespace tiz::tizoc {

// The grid is created by the Form base and only referred to here, so the base has to be
// constructed before `grid_` is bound; the language guarantees that order.
NodeEditor::NodeEditor(Shell& shell, Context& context)
    : Form(shell, "Ввод и редактирование данных об узлах"), context_(context),
      grid_(sortableGrid(*this, context, context.tables.uzl)) {
    addColumns();
    grid_.setVisibleRows(18);
    // The warning gets its own text, because under the lock this window still accepts loads and
    // generations.
    setContent(column({
        grid_,
        row({nodeNumberSearch(*this, grid_, context.browsing, "Номер узла"),
             nodeNameSearch(*this, grid_, context.browsing), stretch()}),
        buttons(),
        lockWarning(
            *this, context,
            "Редактирование только нагрузок и генераций узлов - снимите запрет изменения схемы в общей информации"),
    }));
}

void NodeEditor::addColumns() {
    // Wraps a column so that its cells are read-only under the scheme lock, and returns it for
    // further settings. The condition ignores the row: the lock holds for all nodes alike. A new
    // column that describes the scheme should go through this wrapper, otherwise it stays
    // editable.
    const auto locked = [this](GridColumn<Node> column) {
        return column.readOnlyWhen([this](const Node&) { return context_.scheme.pmodfy; });
    };
    // The number is coloured by node type: black for load, red for balancing, blue for the rest.
    locked(grid_.column("Узел", &Node::n_uzl)).width(6).sortable().colour(colourOfType);
    grid_.column("Название", &Node::name_uz).width(20).sortable();
    districtColumn(grid_, "Р-н", &Node::n_r).sortable();
    locked(grid_.column("Тип", &Node::tip_uz))
        .width(3)
        .sortable()
        .tip("Тип узла (-1 -балансирующий, 1-опорный)");
    locked(grid_.column("СХН", &Node::tip_cxn)).width(3).tip("Тип статической характеристики нагрузки");
    locked(grid_.column("Uном", &Node::unom)).width(5).sortable();
    locked(grid_.column("Uраб", &Node::umod, "9999.999"))
        .sortable()
        .tip("Напряжение в узле (расчетная величина кроме балансирующих и опорных узлов)");
    // Loads and generations are left out of `locked` on purpose, as they may vary while the scheme
    // stays fixed.
    grid_.column("Pнагр", &Node::p_load, "999999.999").sortable();
    grid_.column("Qнагр", &Node::q_load, "9999999.999").sortable();
    grid_.column("Pген", &Node::p_gen, "9999999.99").sortable();
    grid_.column("Qген", &Node::q_gen, "9999999.99").sortable();
    locked(grid_.column("Qмин", &Node::qmin)).width(6).sortable();
    locked(grid_.column("Qмах", &Node::qmax)).width(6).sortable();
    locked(grid_.column("Gш,мкС", &Node::g_sh)).sortable().tip("Активная проводимость узлового шунта");
    locked(grid_.column("Bш,мкС", &Node::b_sh)).sortable().tip("Реактивная проводимость узлового шунта");
    locked(grid_.column("Угол,р", &Node::angle, "99.999"))
        .sortable()
        .tip("Угол в радианах (расчетная величина)");
    grid_.column("Xк", &Node::poz_h).width(4).tip("Координата узла по горизонтали");
    grid_.column("Yк", &Node::poz_v).width(4).tip("Координата узла по вертикали");
}

Control& NodeEditor::buttons() {
    // `order()` is called inside the actions, so printing and export take the sorting at the
    // moment of the click, not the one in force when the buttons were made.
    return row({
        schemeButton(*this, context_, "Добавить", [this] { grid_.append({}); }),
        schemeButton(*this, context_, "Копировать", [this] { grid_.copyCurrent(); })
            .statusTip("Копировать текущую запись"),
        schemeButton(*this, context_, "Удалить", [this] { grid_.deleteCurrent(); })
            .statusTip("Удалить текущую запись"),
        button("Печать", [this] { user().preview(nodeReport(context_, context_.tables.uzl.rows(order()))); }),
        stretch(),
        button("Вывести информацию в файл Узлы.xlsx",
               [this] {
                   xexpu(context_, order());
                   grid_.setPosition(0);
               }),
        schemeButton(*this, context_, "Считать информацию из файла Узлы.xlsx", [this] { ximpu(context_); })
            .tip("Информация о существующих узлах будет заменена, о новых - добавлена"),
    });
}

void NodeEditor::onClose() {
    // Left until closing, when the nodes added or copied in this window are already in the table.
    fillDefaultGraphs(context_.tables);
}

} // namespace tiz::tizoc
