/*
 * Builds the window where metered energies are entered per node, and a box of their sums that
 * takes any form as its host. The grid works on the node table, while the sums are a separate
 * result that is recomputed from the tables after an edit, on activation and on request. The lower
 * buttons hand the whole context to functions that fill, convert, export or import the energies.
 * Closing the form turns the energies into loads.
 */
#include "tizoc/core/forms/energies_form.h"

#include "tizoc/core/exchange/workbooks.h"
#include "tizoc/core/forms/grid_parts.h"
#include "tizoc/core/forms/searches.h"

namespace tiz::tizoc {

// The button keeps a reference to `tables` and the displays keep pointers into `totals`, so both
// arguments must live as long as the form.
Control& energyTotalsBox(Form& form, const Tables& tables, EnergyTotals& totals) {
    const auto total = [&form](double& sum) -> Control& { return form.display(&sum, "999999999"); };
    // Assigns into the existing object. The four displays point at its fields, so the sums have to
    // change in place to be seen.
    Control& addUp = form.button("Посчитать суммы", [&] { totals = energyTotals(tables); })
                         .tip("Расчет суммы введенных значений энергий");
    return form.group("Суммы введенных энергий",
                      {form.row({"WPн", total(totals.wp_load), "WQн", total(totals.wq_load), "WPг",
                                 total(totals.wp_gen), "WQг", total(totals.wq_gen), form.stretch(), addUp})});
}

EnergiesForm::EnergiesForm(Shell& shell, Context& context)
    : Form(shell, "Данные о потреблении и генерации энергии", OnTop), context_(context),
      grid_(sortableGrid(*this, context, context.tables.uzl)) {
    addColumns();
    grid_.setVisibleRows(14);
    setContent(column({
        grid_,
        note(
            "Задавайте энергию граничных перетоков в графах генерации. Для связи с АСКУЭ задайте номер счетчика. Для правильного разнесения нагрузок по классам напряжения задайте высшее напряжение подстанции"),
        energyTotalsBox(*this, context.tables, totals_),
        buttons(),
    }));
}

void EnergiesForm::addColumns() {
    const Mask energy = "999999999.999";
    grid_.column("Узел", &Node::n_uzl).width(6).sortable();
    districtColumn(grid_, "Р-н", &Node::n_r);
    // The name only identifies the row here and can be sorted by; the node table's window is where
    // the same field can be edited.
    grid_.column("Название", &Node::name_uz).width(20).readOnly().sortable();
    grid_.column("WPн, тыс.кВтч", &Node::wp_load, energy);
    grid_.column("WQн,тыс.кварч", &Node::wq_load, energy);
    grid_.column("Q", &Node::pr_q).tip("Допускается пересчет реактивной энергии");
    grid_.column("WPг, тыс.кВтч", &Node::wp_gen, energy);
    grid_.column("WQг,тыс.кварч", &Node::wq_gen, energy);
    grid_.column("Откл.", &Node::dola).width(5).tip("Доля  времени отключенного состояния ");
    grid_.column("ВН П/СТ", &Node::u_bal)
        .width(5)
        .tip("Высшее напряжение подстанции для баланса  энергии по классам напряжения");
    grid_.column("Номер счетчика", &Node::dn_coun).width(14).sortable();
}

Control& EnergiesForm::buttons() {
    // Turns a function over the context into a button action. The inner lambda copies `change`,
    // because the parameter is gone by the time the button is pressed. The grid moves to position
    // 0 only if the function returns true; otherwise the user stays on the current row.
    const auto forAllNodes = [this](bool (*change)(Context&)) {
        return [this, change] {
            if (change(context_))
                grid_.setPosition(0);
        };
    };
    return column({
        row({
            nodeNumberSearch(*this, grid_, context_.browsing, "Номер для поиска узла"),
            stretch(),
            button("Создать шаблон", forAllNodes(energiesFromLoads))
                .tip("Расчет ориентировочных значений энергий"),
            button("Пересчитать реактивную энергию", forAllNodes(recalculateReactiveEnergies))
                .tip("Пересчет реактивной энергии отмеченных узлов по общему тангенсу \"Фи\""),
        }),
        row({
            stretch(),
            button("Вывести информацию в файл ener.xlsx",
                   [this] {
                       // Hands over the grid's own row list rather than the table, so the order on
                       // screen goes into the call.
                       xexpe(context_, grid_.rows());
                       grid_.setPosition(0);
                   }),
            button("Считать информацию из файла ener.xlsx", [this] { ximpe(context_); }),
        }),
    });
}

} // namespace tiz::tizoc
