/*
 * Wraps one drawing primitive in a small widget of fixed size and paints it with the overload of
 * paint that the scene uses, so a legend cannot drift from the diagram.
 */
#include "platform/diagram/forms/legend_sample.h"

#include "platform/diagram/forms/scene_painter.h"

#include <QPainter>
#include <QWidget>

namespace tiz::diagram {
namespace {

template <class Primitive>
class Sample : public QWidget {
public:
    Sample(Primitive primitive, QSize size) : primitive_(std::move(primitive)) { setFixedSize(size); }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, primitive_);
    }

    Primitive primitive_;
};

} // namespace

QWidget* lineSample(const Stroke& stroke) {
    return new Sample(Segment{{3, 8, 37, 8}, stroke}, {40, 16});
}

QWidget* nodeSample(Colour colour, bool round) {
    // The painter limits the radius to half the box, so 6 becomes 5.5 on a box of 11 and gives a
    // circle, while 0 gives a square.
    return new Sample(NodeShape{{14, 2, 11, 11}, round ? 6.0 : 0.0, colour}, {40, 16});
}

QWidget* pictureSample(const QString& symbol, QSize size) {
    return new Sample(Picture{{QPointF(), size}, symbol}, size);
}

} // namespace tiz::diagram
