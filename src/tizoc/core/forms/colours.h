#pragma once

#include <QColor>

namespace tiz::tizoc {

// Tables keep a colour as the number red + 256 × green + 65536 × blue.

inline QColor colourOf(int number) {
    return {number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF};
}

inline int colourNumber(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

} // namespace tiz::tizoc
