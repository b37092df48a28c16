#pragma once

#include "platform/workbook/sheet.h"

/// What the result sheets have in common.
namespace tiz::tiz10 {

struct Context;
struct Feeder;
struct ObjectPath;

namespace fills {
inline constexpr Rgb lightGreen{200, 250, 200}; ///< a supply centre, or a period of its own
inline constexpr Rgb lavender{220, 220, 250};   ///< a variant feeder
inline constexpr Rgb cyan{0, 225, 225};         ///< on a subscriber's balance

constexpr Rgb grey(int brightness) {
    return {brightness, brightness, brightness};
}
} // namespace fills

inline constexpr int titleFontSize = 12;
/// The row that says so when a sheet has nothing to list.
inline constexpr int noticeRow = 3;

/// Writes the heading, the object and the name of the organisation into the first row.
void writeTitle(Sheet& sheet, const QString& heading, const Context& context, const ObjectPath& object);
void writeNotice(Sheet& sheet, const QString& text);
/// Writes today's date as that of the calculation.
void writeDate(SheetRange cell);

/// Draws the lines between the columns of a table, and the one that closes it.
void ruleColumns(SheetRange body);

/// On whose balance an element is.
QString ownerText(bool ofSubscriber);
/// Says whether the feeder is a variant or else a series feeder; empty for an ordinary one.
QString feederRemark(const Feeder& feeder);

/// The value of a column: a text member without its own outer blanks, after the indent.
auto indented(const char* indent, auto text) {
    return [=](const auto& row) -> QString { return indent + std::invoke(text, row).trimmed(); };
}

} // namespace tiz::tiz10
