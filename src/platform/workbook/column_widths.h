#pragma once

#include <vector>

namespace tiz {

class Sheet;

/// The width of each column of a sheet from A on, in characters. A column whose width is not set is made
/// wide enough for its numbers, and for those texts that cannot run on into empty cells at their right.
std::vector<double> columnWidths(const Sheet& sheet);

} // namespace tiz
