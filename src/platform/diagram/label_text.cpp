/*
 * Turns numbers into the short texts of labels and works out the box that such lines need.
 */
#include "platform/diagram/label_text.h"

#include "platform/base/text.h"

#include <algorithm>
#include <cmath>

namespace tiz::diagram {

QString sFormat(double value) {
    const double size = std::abs(value);
    // The limits are compared before rounding and are exclusive: 10 still gets one decimal, and 1
    // gets two.
    return formatNumber(value, size > 10 ? 0 : size > 1 ? 1 : 2);
}

QString sFormat(double real, double imaginary) {
    // The sign goes before the J, so the imaginary part is formatted without its own.
    return sFormat(real) + (imaginary < 0 ? "-J" : "+J") + sFormat(std::abs(imaginary));
}

double characterCount(const QString& line) {
    return static_cast<double>(line.size());
}

QSizeF labelSize(const QStringList& lines, const TextWidth& textWidth, double fewestCharacters) {
    constexpr double border = 2; // px
    double widest = fewestCharacters;
    for (const QString& line : lines)
        widest = std::max(widest, textWidth(line));
    return {widest * labelCharacterWidth + border, labelLineHeight * static_cast<double>(lines.size())};
}

} // namespace tiz::diagram
