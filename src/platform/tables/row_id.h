#pragma once

#include <vector>

namespace tiz {

/// A row's record number, from 1. It stays the same under deletion, recall and sorting, until the
/// table is packed or cleared.
using RowId = int;
using RowIds = std::vector<RowId>;

constexpr RowId noRow = 0;

} // namespace tiz
