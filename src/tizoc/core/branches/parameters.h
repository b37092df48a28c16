#pragma once

#include "tizoc/core/branches/catalogues.h"
#include "tizoc/core/rows/branch.h"

namespace tiz::tizoc {

/// Works out R, X, G, B and the cross-section or rating of a branch from its marks.
///
/// A line adds up its sections; one without a mark adds nothing, so a line without any gets zeros.
/// A transformer becomes one unit of its mark, and stays as it is when it has none.
///
/// A mark that is not in the catalogue of the branch's class would leave out a section or the whole unit,
/// and a negative length of the line, or a negative value in an entry that the branch uses, would give it
/// parameters of the wrong sign: the branch then stays as it is, and the text says why. It is empty when
/// the branch has been worked out.
[[nodiscard]] QString ras_rx(Branch& branch, const Catalogues& catalogues);

/// As `ras_rx`, except that a line without any mark keeps its parameters too: a run over all branches must
/// not wipe those that came without marks.
[[nodiscard]] QString recalculateIfMarked(Branch& branch, const Catalogues& catalogues);

} // namespace tiz::tizoc
