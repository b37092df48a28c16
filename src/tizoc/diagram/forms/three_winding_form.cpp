/*
 * Lets the user adjust the proposals of a ThreeWinding and adds it to the diagram. The fields
 * write straight into transformer_, so its checks work on what has been entered. Saving runs them
 * in turn and closes the form only after the transformer has been handed over.
 */
#include "tizoc/diagram/forms/three_winding_form.h"

#include "platform/base/text.h"

namespace tiz::tizoc {

ThreeWindingForm::ThreeWindingForm(Shell& shell, NetworkDiagram& diagram, RowId highNode)
    : Form(shell, "Ввод данных трехобмоточного тр-ра", Modal | OnTop),
      transformer_(diagram.context().tables, highNode) {
    // diagram is captured by reference and has to outlive the form.
    const auto save = [this, &diagram] {
        if (!transformer_.hasUsableNumbers()) // a number was still being typed
            return;
        // Unlike an unusable number, which the button's state already reflects, a refusal is
        // explained to the user. In both cases the form stays open with its entries.
        if (const QString refused = transformer_.refusal(); !refused.isEmpty()) {
            user().tell(refused + ".\nТрансформатор не добавлен.");
            return;
        }
        diagram.add(transformer_);
        close();
    };
    // Both names are limited by the width of the node table's own column.
    const Mask name(columnOf<Node>(&Node::name_uz).width);
    ThreeWinding::Side& medium = transformer_.medium;
    ThreeWinding::Side& low = transformer_.low;
    setContent(column({
        fields({
            {"Номер средней точки", numberBox(transformer_.midpoint)},
            {"Номер узла  СН", numberBox(medium.number)},
            {"Номер узла НН", numberBox(low.number)},
            {"Название обмотки СН", field(&medium.name, name).width(32), "U  СН", voltageBox(medium.voltage)},
            {"Название обмотки НН", field(&low.name, name).width(32), "U  НН", voltageBox(low.voltage)},
            {"Марка обмотки ВН",
             markBox(transformer_.highMark).onChange([this] { transformer_.followHighMark(); })},
            {"Марка обмотки CН", markBox(medium.mark)},
            {"Марка обмотки HН", markBox(low.mark)},
        }),
        note(
            "Сначала выберите марку обмотки ВН. Уточните марки обмоток СН и НН и задайте нужные номинальные напряжения."),
        row({stretch(), button("Cохранить изменения", save).tip("Добавить трансформатор").enabledWhen([this] {
                 return transformer_.hasUsableNumbers();
             })}),
    }));
}

Control& ThreeWindingForm::numberBox(int& number) {
    // A taken number is coloured and reported but stays in the field; hasUsableNumbers() keeps it
    // from being saved.
    return field(&number, "99999999")
        .colour([this, &number] { return transformer_.isTaken(number) ? QColor(Qt::red) : QColor(); })
        .onChange([this, &number] {
            if (transformer_.isTaken(number))
                user().notice("Этот узел уже имеется в списке");
        });
}

Control& ThreeWindingForm::voltageBox(double& voltage) {
    const auto text = [](double kV) { return formatFixed(kV, 5, 1); };
    QStringList texts;
    for (const double kV : transformer_.voltages())
        texts << text(kV);
    // The current value is formatted by the same function as the list, so 110 reads the same in
    // both and can be found among the choices.
    return dropDown(texts, {[&voltage, text] { return text(voltage); },
                            [&voltage](const QString& chosen) { voltage = chosen.toDouble(); }});
}

Control& ThreeWindingForm::markBox(QString& mark) {
    Binding binding(&mark);
    // The limit comes from the column of the branch table in which the mark will be stored.
    binding.maxLength = columnOf<Branch>(&Branch::marka).width;
    return comboBox(transformer_.marks(), binding).visibleItems(20).width(32);
}

} // namespace tiz::tizoc
