#include "platform/diagram/forms/snapshot.h"

#include "platform/base/files.h"
#include "platform/base/user.h"
#include "platform/diagram/forms/scene_painter.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace tiz::diagram {
namespace {

/// Gives the picture the resolution of the screen, which a bitmap states in pixels per metre.
void takeScreenResolution(QImage& image) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize pixels = screen->size();
    const QSizeF millimetres = screen->physicalSize();
    if (const int across = pixelsPerMetre(pixels.width(), millimetres.width()); across > 0)
        image.setDotsPerMeterX(across);
    if (const int down = pixelsPerMetre(pixels.height(), millimetres.height()); down > 0)
        image.setDotsPerMeterY(down);
}

/// The content of a bitmap file; empty when the picture cannot be made.
QByteArray bitmapOf(const Scene& scene) {
    QImage image(scene.viewport.form, QImage::Format_RGB32); // saved with 24 bits
    if (image.isNull())
        return {};
    takeScreenResolution(image);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter, scene);
    }
    QBuffer file;
    return image.save(&file, "BMP") ? file.data() : QByteArray();
}

} // namespace

int pixelsPerMetre(int pixels, double millimetres) {
    return millimetres > 0 ? static_cast<int>(std::lround(pixels / millimetres * 1000)) : 0;
}

void takeSnapshot(const Scene& scene, const QString& folder, User& user, const QString& failure) {
    const QByteArray bitmap = bitmapOf(scene);
    if (bitmap.isEmpty()) {
        user.tell(failure, "Error");
        return;
    }
    const QString path = QDir(folder).absoluteFilePath("sxema.bmp");
    replaceFile(path, bitmap);
    user.showWrittenFile(path);
}

} // namespace tiz::diagram
