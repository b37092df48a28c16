#pragma once

#include "platform/ui/drawing.h"

#include <QIconEngine>

namespace tiz {

/// Makes an icon of a drawing at whatever size it is shown, as Qt does with an SVG file: keeping the
/// drawing's proportions, with the style's look for a disabled or selected icon.
class DrawingIconEngine : public QIconEngine {
public:
    explicit DrawingIconEngine(const QString& name);

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    bool isNull() override;

private:
    QString name_;
    Drawing drawing_;
};

} // namespace tiz
