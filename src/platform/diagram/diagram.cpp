/*
 * Carries out what is common to diagrams: resizing, scrolling, undo and the fragment menus. Each
 * changes the state first and then has the derived class rebuild the scene through `refresh` or
 * `refit`. A scene handed to `show` in turn sets the scroll position kept here.
 */
#include "platform/diagram/diagram.h"

#include <utility>

namespace tiz::diagram {

void Diagram::resize(QSize form) {
    if (form == form_)
        return;
    // The corner can be carried over only from a scene built for the present size; otherwise the
    // scroll position stays as it is.
    const Viewport& shown = stage_.scene().viewport;
    if (shown.form == form_)
        scroll_ = shown.sameCorner(form);
    form_ = form;
    refit();
}

void Diagram::scrollTo(Scroll scroll) {
    if (std::exchange(scroll_, scroll) != scroll)
        refresh();
}

void Diagram::undo() {
    journal_.UNDO_GR();
    refresh();
}

void Diagram::redo() {
    journal_.REDO_GR();
    refresh();
}

void Diagram::show(Scene scene) {
    // Read before the scene is moved from.
    scroll_ = scene.viewport.scroll;
    stage_.show(std::move(scene));
}

bool Diagram::endScrollDrag(QPointF pointer) {
    return pScroll(scroll_, stage_.scene().limits, stage_.travel(pointer));
}

ShortcutMenu Diagram::fragmentMenu(User& user, const FragmentEdit& copy, const FragmentEdit& remove) {
    // The selection is copied as the menu is built, since the choice runs later and a refresh ends
    // the selection.
    const auto copyIt = [this, &user, copy, selection = stage_.selection()] {
        copy(selection);
        user.notice("Выделенный фрагмент скопирован", 0.5);
        refresh();
    };
    const auto removeIt = [this, remove, selection = stage_.selection()] {
        remove(selection);
        refresh();
    };
    return {{"Копировать фрагмент", copyIt}, {}, {"Удалить фрагмент", removeIt}};
}

ShortcutMenu Diagram::pasteMenu(const std::function<void()>& paste) {
    const auto pasteIt = [this, paste] {
        paste();
        refresh();
    };
    return {{"Вставить фрагмент", pasteIt}};
}

} // namespace tiz::diagram
