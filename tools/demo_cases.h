#pragma once

#include <QString>

namespace tiz::tizoc {

/// Adds to a new demo folder the network cases that some loss methods run on: the 24 stages of the design
/// day, the telemetry regimes, and a normal and a repair scheme for the typical-scheme methods.
/// It also runs the power flow, so that the diagram opens with values.
void addDemoCases(const QString& path);

} // namespace tiz::tizoc
