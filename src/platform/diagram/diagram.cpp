#include "platform/diagram/diagram.h"

#include <utility>

namespace tiz::diagram {

void Diagram::resize(QSize form) {
    if (std::exchange(form_, form) != form)
        refresh();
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
    scroll_ = scene.viewport.scroll;
    stage_.show(std::move(scene));
}

bool Diagram::endScrollDrag(QPointF pointer) {
    return pScroll(scroll_, stage_.scene().limits, stage_.travel(pointer));
}

} // namespace tiz::diagram
