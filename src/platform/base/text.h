#pragma once

#include <QString>
#include <optional>

namespace tiz {

/// These remove blanks only: a no-break space is data.
QString trimRight(QString text);
QString trimBlanks(QString text);

/// The text cut, or padded on the right, to exactly `width` characters.
QString padded(const QString& text, int width);

/// The number with a decimal point and exactly `decimals` decimals.
QString formatNumber(double value, int decimals);

/// The number right-aligned in `width` characters. One that is too wide first loses decimals, and
/// is shown as asterisks when that is not enough.
QString formatFixed(double value, int width, int decimals = 0);

/// The finite number that the text spells with "." or ","; 0 for a blank text.
std::optional<double> parseNumber(const QString& text);

} // namespace tiz
