#pragma once

#include "platform/diagram/scene.h"

class QWidget;

/// Small widgets for a legend, painted exactly as the diagram paints the thing itself.
namespace tiz::diagram {

QWidget* lineSample(const Stroke& stroke);
QWidget* nodeSample(Colour colour, bool round = true);
QWidget* pictureSample(const QString& symbol, QSize size);

} // namespace tiz::diagram
