/*
 * Trims, pads and formats text and numbers for fixed-width fields, and reads numbers back from
 * text.
 */
#include "platform/base/text.h"

#include "platform/base/numbers.h"

#include <cmath>

namespace tiz {

QString trimRight(QString text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString trimBlanks(QString text) {
    while (text.startsWith(u' '))
        text.remove(0, 1);
    return trimRight(std::move(text));
}

QString padded(const QString& text, int width) {
    return text.leftJustified(width, u' ', true);
}

QString formatNumber(double value, int decimals) {
    return QString::number(roundTo(value, decimals), 'f', decimals);
}

QString formatFixed(double value, int width, int decimals) {
    // Each try rounds the full value again with one decimal fewer: 123.456 in width 5 with 2
    // decimals gives "123.46", too wide, then "123.5". Infinity and NaN skip the loop and become
    // asterisks.
    for (; decimals >= 0 && std::isfinite(value); --decimals) {
        const QString text = formatNumber(value, decimals);
        if (text.size() <= width)
            return text.rightJustified(width);
    }
    return QString(width, u'*');
}

std::optional<double> parseNumber(const QString& text) {
    const QString digits = text.trimmed().replace(u',', u'.');
    if (digits.isEmpty())
        return 0;
    bool parsed = false;
    const double value = digits.toDouble(&parsed);
    return parsed && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace tiz
