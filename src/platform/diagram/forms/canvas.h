#pragma once

#include <QWidget>

namespace tiz {
class Form;
}

namespace tiz::diagram {

class Diagram;

/// Paints a diagram and hands it the mouse. Presses, releases and wheel turns are actions of the form; a
/// double click on the background opens the display settings.
class Canvas : public QWidget {
public:
    Canvas(Form& form, Diagram& diagram);

    /// Repaints, and gives the pointer the shape of the present mode.
    void showChanges();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void shapePointer();

    Form& form_;
    Diagram& diagram_;
    QPointF pointer_;
    int wheelAngle_ = 0; ///< eighths of a degree turned and not yet used up
};

} // namespace tiz::diagram
