#pragma once

// The rows of the loss tables are keyed by a district (`n_podr`) and a digit (`n_unom`).
// Digits 0..7 are the result classes of voltage.

namespace tiz::mainnet {

struct PowerLosses;

constexpr int extraLossesDigit = 8;
constexpr int inflowDigit = 9;

constexpr int wholeNetworkDistrict = 1000;
constexpr int inflowDistrict = 1001;

/// Adds every figure of `row` to `sum`.
void addPowers(PowerLosses& sum, const PowerLosses& row);

/// The active load losses of a row, in lines and transformers.
double loadLosses(const PowerLosses& row);

} // namespace tiz::mainnet
