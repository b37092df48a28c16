#pragma once

#include <QSizeF>
#include <QStringList>

#include <functional>

namespace tiz::diagram {

inline constexpr double labelLineHeight = 14;    ///< px
inline constexpr double labelCharacterWidth = 5; ///< px of an average character of the label font
inline constexpr int longestTip = 64;            ///< characters of a tool tip that is cut

/// A short text of a number: whole above 10, with one decimal above 1, otherwise with two.
QString sFormat(double value);

/// A complex value, such as "125-J40".
QString sFormat(double real, double imaginary);

/// Measures one line of a label in average characters of the label font.
using TextWidth = std::function<double(const QString&)>;

/// The measure of a font whose characters are all of average width.
double characterCount(const QString& line);

/// The box that the lines of a label need, at least `fewestCharacters` wide.
QSizeF labelSize(const QStringList& lines, const TextWidth& textWidth, double fewestCharacters = 0);

} // namespace tiz::diagram
