#pragma once

#include "platform/diagram/stage.h"

#include <QColor>
#include <QPen>

class QPainter;

namespace tiz::diagram {

QColor toQColor(Colour colour);
Colour toColour(const QColor& colour);

/// The measure of the font that labels are painted in.
double labelTextWidth(const QString& line);

void paint(QPainter& painter, const Segment& segment);
void paint(QPainter& painter, const NodeShape& node);
void paint(QPainter& painter, const Picture& picture);
void paint(QPainter& painter, const Scene& scene);
/// The scene with the selection frame and the rubber line.
void paint(QPainter& painter, const Stage& stage);
void paint(QPainter& painter, const MiniMap& map);

} // namespace tiz::diagram
