/*
 * Edits a node through two bindings. Name, working voltage, district and powers go through node_
 * straight into the row of the table, while number, coordinates, type and bus position go through
 * draft_ into a copy that waits for entry_.save(). The voltage class takes a third way, through
 * entry_.chooseClass().
 */
#include "tizoc/diagram/forms/node_card.h"

#include "tizoc/core/forms/grid_parts.h"

namespace tiz::tizoc {

// node_ is given a function and so can follow the card to another node; draft_ can keep a fixed id
// because the copy stays in the same row of the draft's table. entry_ has to be initialised before
// draft_, which refers to its table.
NodeCard::NodeCard(Shell& shell, const std::shared_ptr<NetworkDiagram>& diagram, RowId node)
    : RowDialog(shell, "Ввод данных об узле", diagram, diagram->context().tables.uzl, node), entry_(*diagram),
      node_(diagram->context().tables.uzl, [this] { return shownRow(); }),
      draft_(entry_.draft().table(), RowDraft<Node>::copyId) {
    entry_.load(node);
    setContent(column({
        row({identity(), stretch(), powers()}),
        voltageClasses(),
        typeAndBus(),
        note("Можно объединить узел с другим узлом того же класса напряжения, задав номер нужного узла."),
        row({stretch(),
             closingButton("Cохранить изменения", [this] { return entry_.save(); })
                 .tip(
                     "Только изменение номера и координат узла, остальные параметры сохраняются сразу при вводе данных"),
             editorButton("Удалить узел", [this] { return entry_.remove(); })
                 .tip("Удалить узел и все присоединенные ветви")}),
    }));
}

Control& NodeCard::identity() {
    // A number typed in part stays in the copy, so it does not reach the node's row while the user
    // is still typing.
    return column({
        fields({
            {"Номер узла",
             field(draft_(&Node::n_uzl), "99999999")
                 .tip("При измении номера узла  изменятся номера  ветвей, присоединенные к данному узлу")},
            {"Название узла", field(node_(&Node::name_uz)).width(22)},
            {"Координаты (Х, Y)",
             row({field(draft_(&Node::poz_h), "99999"), field(draft_(&Node::poz_v), "99999"), stretch()})},
            {"Рабочее напряжение, кВ", field(node_(&Node::umod), "9999.99")},
            {"Номер района", districtField(*this, node_(&Node::n_r))},
        }),
    });
}

Control& NodeCard::powers() {
    const auto power = [this](double Node::*value) -> Control& { return field(node_(value), "99999.999"); };
    return fields({
        {"Активная нагрузка, мВт", power(&Node::p_load)},
        {"Реактивная нагрузка, мвар", power(&Node::q_load)},
        {"Активная генерация, мВт", power(&Node::p_gen)},
        {"Реактивная генерация, мвар", power(&Node::q_gen)},
        {"максимальная, мвар", power(&Node::qmax)},
        {"минимальная, мвар", power(&Node::qmin)},
    });
}

Control& NodeCard::voltageClasses() {
    QStringList captions;
    for (const double kV : punk)
        captions << QString::number(static_cast<int>(kV));
    // Options count from 1 and classes from 0: class 3 is shown as option 4, and choosing option 4
    // calls chooseClass(3). The captions are made from punk in its own order, so option 4 carries
    // the fourth voltage of that list.
    const Binding chosen([this] { return entry_.shownClass() + 1; },
                         [this](int option) { entry_.chooseClass(option - 1); });
    return group("Номинальное напряжение, кВ",
                 {radioRow(captions, chosen).enabledWhen([this] { return entry_.mayChangeClass(); })});
}

Control& NodeCard::typeAndBus() {
    const auto type = [this](const QString& caption, NodeType code, const QString& tip) -> Control& {
        // The number behind the enumerator is what the column stores, so it must stay the same for
        // existing rows to keep their type.
        return radio(caption, draft_(&Node::tip_uz), static_cast<int>(code)).tip(tip);
    };
    return row({
        group("Тип узла", {row({type("БУ", NodeType::Balancing, "Балансирующий узел"),
                                type("НУ", NodeType::Load, "Нагрузочный узел"),
                                type("ОУ", NodeType::Supported, "Опорный узел")})}),
        group("Расположение шины", {row({radio("Горизонтальное", draft_(&Node::bus_p), 0),
                                         radio("Вертикальное", draft_(&Node::bus_p), 1)})}),
    });
}

} // namespace tiz::tizoc
