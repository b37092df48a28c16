#pragma once

#include "platform/report/forms/table_layout.h"

class QPainter;

namespace tiz {

/// Paints a text in black, wrapped to the width of `place` and centred in its height.
void paintText(QPainter& painter, const QRectF& place, const QString& text, const QFont& font,
               Qt::Alignment alignment);

/// Paints the headings of a table and its rows from `firstRow` up to, but without, `endRow`.
void paintTable(QPainter& painter, const TableLayout& layout, QPointF corner, size_t firstRow, size_t endRow);

} // namespace tiz
