#include "tiz10/diagram/forms/node_dialog.h"

#include "platform/ui/row_ref.h"
#include "tiz10/diagram/scheme_diagram.h"
#include "tiz10/entry/forms/numbering.h"

namespace tiz::tiz10 {
namespace {

constexpr int largestNumber = 9999;
constexpr int largestCell = 999;

TableBase& nodesOf(SchemeDiagram& diagram) {
    if (OpenFeeder* feeder = diagram.feeder())
        return feeder->tmpuzl;
    return diagram.line()->tmpuzl;
}

} // namespace

NodeDialog::NodeDialog(Shell& shell, const std::shared_ptr<SchemeDiagram>& diagram, RowId node)
    : RowDialog(shell, "Информация об узле", diagram, nodesOf(*diagram), node) {
    const auto save = [this] { return shownDiagram<SchemeDiagram>().renumberNode(storedNumber(), number_); };
    setContent(column({
        fields({
            {"Номер узла", field(&number_, nodeNumber()).range(0, largestNumber)},
            // A cell below 1 lies off the diagram, and its node would be laid out anew, its name lost.
            {"Координаты (Х, Y)", row({field(cell("poz_h"), "999").range(1, largestCell),
                                       field(cell("poz_v"), "999").range(1, largestCell), stretch()})},
        }),
        field(cell("nazv")).placeholder("Название узла"),
        note(
            "Вы можете изменить номер узла.         При сохранении все ветви, соединенные с узлом, будут перенумерованы "),
        row({stretch(),
             closingButton("Cохранить изменения", save)
                 .tip("Вы можете изменить номер узла во всех присоединенных линиях"),
             editorButton("Удалить узел",
                          [this] { return shownDiagram<SchemeDiagram>().deleteNode(number_); })
                 .tip("Удалить узел и все присоединенные ветви")}),
    }));
}

void NodeDialog::onShow() {
    number_ = storedNumber();
}

/// By name, because the nodes of feeders and of 0.4 kV lines are rows of different types.
Binding NodeDialog::cell(const QString& column) {
    return bindCell(
        table(), [this] { return shownRow(); }, table().columns().named(column));
}

int NodeDialog::storedNumber() const {
    return table().value(shownRow(), table().columns().named("nyzl")).toInt();
}

} // namespace tiz::tiz10
