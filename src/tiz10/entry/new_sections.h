#pragma once

#include "tiz10/core/rows/schemes.h"

#include <vector>

/// The sections that the editors make. They have no feeder keys: storing the scheme gives them those.
namespace tiz::tiz10 {

/// What a feeder without sections starts with: a line and a transformer at its end.
std::vector<FeederSection> starterFeederSections();
std::vector<LineSection> starterLineSections();

/// An overhead line from node 0 to node 1.
FeederSection newFeederSection(const QString& mark);
/// The same on the line with that number; its neutral wire is still to be chosen.
LineSection newLineSection(int line);

} // namespace tiz::tiz10
