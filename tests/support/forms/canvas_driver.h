#pragma once

#include "platform/diagram/scene.h"

#include <functional>
#include <set>

class QImage;
class QWidget;

namespace tiz {

class Driver;

/// The mouse on the open diagram, viewer or editor, of either program. Points are pixels of its canvas.
class CanvasDriver {
public:
    explicit CanvasDriver(Driver& driver) : driver_(driver) {}

    const diagram::Scene& scene() const;
    /// The symbol of the node with this number, which must be in the window.
    const diagram::NodeShape& node(int number) const;
    QPointF centre(diagram::Cell cell) const { return scene().viewport.centre(cell); }
    QStringList labelTexts() const;
    QSize size() const;
    /// What the canvas shows, without the windows that stand over it.
    QImage picture() const;
    /// Where the mini-map's window stands over the canvas.
    QRect miniMapPlace() const;

    void click(QPointF point, Qt::MouseButton button = Qt::LeftButton) { drag(point, point, button); }
    void drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QPointF point);
    /// One notch forward (+1) or backward (-1).
    void turnWheel(QPointF point, int turn);
    /// Presses the middle button and chooses from the shortcut menu.
    void choose(QPointF point, const QString& entry);
    void clickMiniMap(QPointF point);
    /// Scrolls, by clicks on the mini-map, to every position from the top left corner to the largest, and
    /// looks at each.
    void scrollEverywhere(const std::function<void()>& look);
    /// The numbers of the nodes whose symbols some scroll position shows wholly clear of the mini-map.
    std::set<int> nodesSeenBesideTheMiniMap();

private:
    QWidget& canvas() const;

    Driver& driver_;
};

} // namespace tiz
