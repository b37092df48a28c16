#pragma once

#include "platform/ui/form.h"

/// The parts that the display settings of both programs have.
namespace tiz::diagram {

/// The colours of lines by their current density.
Control& densityLegend(Form& form);
/// The page that explains the use of the mouse.
Control& mouseHints(Form& form);

} // namespace tiz::diagram
