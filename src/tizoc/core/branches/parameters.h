#pragma once

#include "tizoc/core/branches/catalogues.h"
#include "tizoc/core/rows/branch.h"

namespace tiz::tizoc {

/// Works out R, X, G, B and the cross-section or rating of a branch from its marks.
///
/// A line adds up the sections whose marks are in the catalogue, so it gets zeros when none is.
/// A transformer becomes one unit of its mark, and stays as it is when the mark is unknown.
///
/// A negative length of the line, or a negative value in an entry that the branch uses, would give it
/// parameters of the wrong sign: the branch then stays as it is, and the text says why. It is empty when
/// the branch has been worked out.
[[nodiscard]] QString ras_rx(Branch& branch, const Catalogues& catalogues);

/// As `ras_rx`, except that a line with no known mark keeps its parameters too: a run over all
/// branches must not wipe those that came without marks.
[[nodiscard]] QString recalculateIfKnown(Branch& branch, const Catalogues& catalogues);

} // namespace tiz::tizoc
