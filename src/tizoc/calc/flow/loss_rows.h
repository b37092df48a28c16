#pragma once

#include <vector>

// The rows of the loss tables are keyed by a district (`n_podr`) and a digit (`n_unom`).
// Digits 0..7 are the result classes of voltage.

namespace tiz::tizoc {

struct PowerLosses;

constexpr int extraLossesDigit = 8;
constexpr int inflowDigit = 9;

constexpr int wholeNetworkDistrict = 1000;
constexpr int inflowDistrict = 1001;

/// Adds every figure of `row` to `sum`.
void addPowers(PowerLosses& sum, const PowerLosses& row);
PowerLosses sumOf(const std::vector<PowerLosses>& rows);

/// Cuts a loss table wherever its district changes.
std::vector<std::vector<PowerLosses>> byDistrict(const std::vector<PowerLosses>& rows);

// The load losses of a row: active in lines, in transformers and in both, and reactive in both.
double lineLosses(const PowerLosses& row);
double transformerLosses(const PowerLosses& row);
double loadLosses(const PowerLosses& row);
double reactiveLoadLosses(const PowerLosses& row);

/// All the active losses of a row but those in the insulation of cables.
double activeLosses(const PowerLosses& row);
/// All its reactive losses, less the charging power of lines.
double reactiveLosses(const PowerLosses& row);

} // namespace tiz::tizoc
