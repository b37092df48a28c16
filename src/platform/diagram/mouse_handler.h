#pragma once

#include "platform/diagram/stage.h"

namespace tiz::diagram {

/// What a canvas shows and where its mouse events go. Each program's diagram implements it without widgets.
class MouseHandler {
public:
    virtual ~MouseHandler() = default;

    virtual const Stage& stage() const = 0;
    virtual Qt::CursorShape pointerShape(QPointF pointer) const = 0;

    virtual void press(Qt::MouseButton button, QPointF point) = 0;
    /// The pointer moves with the left button held.
    virtual void drag(QPointF pointer) = 0;
    virtual void release(Qt::MouseButton button, QPointF point) = 0;
    /// A double click of the left button on the background.
    virtual void doubleClick() = 0;
    /// The wheel turns over a node's symbol, by +1 forward or -1 backward.
    virtual void turnWheel(std::size_t node, int turn) = 0;
};

} // namespace tiz::diagram
