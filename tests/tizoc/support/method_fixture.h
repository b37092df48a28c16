#pragma once

#include "tizoc/support/test_folder.h"

#include <QString>

#include <vector>

namespace tiz::tizoc {

/// A 110 kV line from a source held at 115 kV, and a transformer that feeds 20 MW + 10 Mvar all March.
Network lineAndTransformer();

/// The settings that go with it: March 2023, a fill factor of 0.8, 20 °C and tan φ 0.
void setMarch2023(Settings& settings);

/// A working folder with that network and those settings.
struct MarchFolder : TestFolder {
    MarchFolder();
};

/// The row of `poten` with this key, such as "   19" for the subtotal of district 1.
EnergyLosses lossRow(const Tables& tables, const QString& key = "   19");

/// Hourly sets of one total consumption, with their times of day.
std::vector<TelemetrySet> constantSets(int count, double consumption);

/// An outage of the branch at place `nzap` from the beginning of one day to the beginning of another.
Outage outageOf(const Tables& tables, int nzap, int firstDay, int endDay);

} // namespace tiz::tizoc
