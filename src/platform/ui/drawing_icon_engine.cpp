/*
 * Turns a Drawing into icon pixmaps: paint() asks pixmap() for one in device pixels, and pixmap()
 * fits the size through actualSize(), then tries the application-wide QPixmapCache before it
 * renders and styles a new one.
 */
#include "platform/ui/drawing_icon_engine.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace tiz {

DrawingIconEngine::DrawingIconEngine(const QString& name) : name_(name), drawing_(name) {}

QSize DrawingIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return drawing_.size().toSize().scaled(size, Qt::KeepAspectRatio);
}

QPixmap DrawingIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const QSize shown = actualSize(size, mode, state);
    if (shown.isEmpty())
        return {};
    // Uses the fitted size, so for a square drawing requests for 32x20 and 20x20 share one entry.
    // The state is left out because the picture does not depend on it.
    const QString key =
        QString("icon/%1/%2x%3/%4").arg(name_).arg(shown.width()).arg(shown.height()).arg(mode);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(drawing_.image(shown));
    if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void DrawingIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
}

QIconEngine* DrawingIconEngine::clone() const {
    return new DrawingIconEngine(name_);
}

bool DrawingIconEngine::isNull() {
    return !drawing_.exists();
}

} // namespace tiz
