/*
 * Binds the entry fields directly to the Browsing of the diagram's context, so what is typed there
 * is shared and does not belong to the form. The searches take no arguments; each button just
 * calls its NetworkSearch method.
 */
#include "tizoc/diagram/forms/search_form.h"

namespace tiz::tizoc {

// diagram must not be null: search_ is built from *diagram_ before this body runs.
SearchForm::SearchForm(Shell& shell, std::shared_ptr<NetworkDiagram> diagram)
    : Form(shell, "Поиск", OnTop), diagram_(std::move(diagram)) {
    using Search = void (NetworkSearch::*)();
    const auto findNode = [this](Search search) -> Control& {
        return button("Найти узел", [this, search] { (search_.*search)(); }).tip("Поиск узла на схеме");
    };
    const auto findBranch = [this](Search search) -> Control& {
        return button("Найти ветвь", [this, search] { (search_.*search)(); });
    };
    Browsing& sought = diagram_->context().browsing;
    setContent(fields({
        {"Начальный узел", field(&sought.nom1, "99999999"), findNode(&NetworkSearch::nodeByNumber), {}},
        {"Конечный узел", field(&sought.nom2, "99999999"), {}, findBranch(&NetworkSearch::branchByEnds)},
        {"ID ветви", field(&sought.nom3, "99999999"), {}, findBranch(&NetworkSearch::branchById)},
        {"Название узла       или ветви",
         field(&sought.nazvuv).width(22).tip("Введите название узла, которое нужно найти"),
         findNode(&NetworkSearch::nodeByName), findBranch(&NetworkSearch::branchByName)},
    }));
}

} // namespace tiz::tizoc
