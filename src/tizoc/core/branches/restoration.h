#pragma once

#include "tizoc/core/branches/catalogues.h"
#include "tizoc/core/rows/branch.h"

namespace tiz::tizoc {

/// The inverse of `ras_rx`, as an estimate: from R, X and B a line gets a mark, a cross-section and
/// a length, and a transformer the mark and rating of a similar catalogue entry.
void restoreMark(Branch& branch, const Catalogues& catalogues);

} // namespace tiz::tizoc
