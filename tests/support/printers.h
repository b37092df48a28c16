#pragma once

#include <QString>
#include <QStringList>
#include <gmock/gmock.h>
#include <ostream>

// How GoogleTest shows Qt's texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace tiz {

/// Matches a `QString` that contains the piece.
MATCHER_P(HasText, piece, "contains " + QString(piece).toStdString()) {
    return arg.contains(QString(piece));
}

} // namespace tiz
