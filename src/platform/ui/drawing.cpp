/*
 * Reads a recorded picture and its size from the program's resources and replays it scaled to any
 * box. After the constructor, an empty size is the one sign that there is no drawing.
 */
#include "platform/ui/drawing.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace tiz {

Drawing::Drawing(const QString& name) {
    QFile file(":/icons/" + name + ".pic");
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in >> size_ >> recording_;
    // A truncated resource also ends with an empty size, so paint() draws nothing instead of
    // dividing by zero.
    if (in.status() != QDataStream::Ok)
        size_ = {};
}

bool Drawing::exists() const {
    return !size_.isEmpty();
}

QSizeF Drawing::size() const {
    return size_;
}

void Drawing::paint(QPainter& painter, const QRectF& box) const {
    if (!exists())
        return;
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / size().width(), box.height() / size().height());
    painter.drawPicture(0, 0, recording_);
    painter.restore();
}

QImage Drawing::image(QSize size) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(), size));
    return image;
}

} // namespace tiz
