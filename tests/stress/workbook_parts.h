#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tiz::stress {

/// The XML parts of a workbook by name.
using Parts = QMap<QByteArray, QByteArray>;

Parts unzip(const QString& path);
/// Stored without compression, so that a damaged part gets as far as its parser.
void zipUncompressed(const Parts& parts, const QString& path);

} // namespace tiz::stress
