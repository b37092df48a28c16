#include "platform/diagram/forms/snapshot.h"

#include "platform/base/files.h"
#include "platform/base/user.h"
#include "platform/diagram/forms/scene_painter.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace tiz::diagram {
namespace {

/// The content of a bitmap file; empty when the picture cannot be made.
QByteArray bitmapOf(const Scene& scene) {
    QImage image(scene.viewport.form,
                 QImage::Format_RGB32); // has the screen's resolution; saved with 24 bits
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter, scene);
    }
    QBuffer file;
    return image.save(&file, "BMP") ? file.data() : QByteArray();
}

} // namespace

void takeSnapshot(const Scene& scene, const QString& folder, User& user, const QString& failure) {
    const QByteArray bitmap = bitmapOf(scene);
    if (bitmap.isEmpty()) {
        user.tell(failure, "Error");
        return;
    }
    const QString path = QDir(folder).absoluteFilePath("sxema.bmp");
    replaceFile(path, bitmap);
    user.openFile(path);
}

} // namespace tiz::diagram
