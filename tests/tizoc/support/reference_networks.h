#pragma once

// Public transmission networks with solutions from an outside solver. They are not part of the project: the
// environment variable TIZ_NETWORKS names the folder that has a subfolder for each ("pegase89",
// "illinois200", "pegase1354", "france1888").

#include "tizoc/core/network.h"

#include <QString>

namespace tiz::tizoc {

struct Settings;

/// Without them a test skips itself.
bool hasReferenceNetworks();

/// The path of one of a network's files.
QString referenceFile(const QString& network, const QString& fileName);

Network referenceNetwork(const QString& network, const QString& nodeFile = "uzl.csv");

/// The conditions under which the outside solver solved them.
void setReferenceConditions(Settings& settings);

} // namespace tiz::tizoc
