// Records each SVG drawing as the commands that paint it: a file of the same name in the output folder
// holds the size of its view box and a QPicture. Replayed into a box, a recording paints what the SVG
// renderer would, at any size.
//
// usage: record_drawings OUTPUT_FOLDER DRAWING.svg...

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <iostream>

namespace {

/// Records the drawing in the units of its view box, after the size of that box.
bool record(const QString& drawing, const QString& recording) {
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid())
        return false;
    const QRectF viewBox(QPointF(), renderer.viewBoxF().size());
    QPicture picture;
    {
        QPainter painter(&picture);
        renderer.render(&painter, viewBox);
    }
    QFile file(recording);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << viewBox.size() << picture;
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::cerr << "usage: record_drawings OUTPUT_FOLDER DRAWING.svg...\n";
        return EXIT_FAILURE;
    }
    const QDir output(arguments[0]);
    for (const QString& drawing : arguments.mid(1)) {
        if (!record(drawing, output.filePath(QFileInfo(drawing).completeBaseName() + ".pic"))) {
            std::cerr << "record_drawings: cannot record " << drawing.toStdString() << '\n';
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
