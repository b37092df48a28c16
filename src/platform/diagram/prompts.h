#pragma once

#include "platform/base/user.h"

/// What the diagrams of both programs say in the same words.
namespace tiz::diagram {

inline constexpr char noDiagramCaption[] =
    "Схема не задана. Воспользуйтесь редактором схемы или автоматическим графопостроителем";

inline void askForCloserPoint(User& user) {
    user.notice("Выберите точку, находящуюся ближе к узлу");
}

} // namespace tiz::diagram
