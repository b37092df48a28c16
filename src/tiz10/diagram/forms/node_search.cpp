/*
 * Builds a form whose two inputs write straight into the diagram's state; each button then calls
 * one of the diagram's own searches without handing the text over.
 */
#include "tiz10/diagram/forms/node_search.h"

#include "tiz10/diagram/scheme_diagram.h"
#include "tiz10/entry/forms/numbering.h"

namespace tiz::tiz10 {

NodeSearch::NodeSearch(Shell& shell, const std::shared_ptr<SchemeDiagram>& diagram)
    : Form(shell, "Поиск", OnTop) {
    // The fields keep pointers into this state, and the buttons' copies of the shared pointer keep
    // the diagram alive.
    DiagramState& state = diagram->state();
    setContent(fields({
        {"Номер узла", field(&state.nom1, nodeNumber()),
         button("Найти", [diagram] { diagram->findByNumber(); }).tip("Поиск узла на схеме")},
        {"Название узла", field(&state.nazvuv).width(24).tip("Введите название узла, которое нужно найти"),
         button("Найти", [diagram] { diagram->findByName(); }).tip("Поиск узла по его названию")},
    }));
}

} // namespace tiz::tiz10
