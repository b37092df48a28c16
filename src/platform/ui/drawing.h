#pragma once

#include <QPicture>
#include <QString>

class QPainter;
class QRectF;

namespace tiz {

/// A drawing of resources/icons/<name>.svg, which the build records as the commands that paint it, so that
/// it is painted as sharply at any size as the SVG would be.
class Drawing {
public:
    explicit Drawing(const QString& name);

    /// False for a name that has no drawing.
    bool exists() const;
    /// The size of its view box, which fixes its proportions.
    QSizeF size() const;
    /// Paints the drawing stretched over the box.
    void paint(QPainter& painter, const QRectF& box) const;
    /// The drawing at the size, on a transparent ground.
    QImage image(QSize size) const;

private:
    QSizeF size_;
    QPicture recording_;
};

} // namespace tiz
