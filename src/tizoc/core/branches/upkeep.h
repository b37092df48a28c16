#pragma once

#include "platform/tables/row_id.h"

namespace tiz::tizoc {

struct Context;
struct Tables;

// What the branch editor does to the whole table.

/// On opening: renumbers the branches, counts a rated transformer as at least one unit, and gives
/// a branch without a class that of its end nodes.
void prepareBranches(Tables& tables);

/// On closing: checks that the midpoint of every three-winding transformer joins just its three
/// windings, and turns round a higher-voltage winding that was entered from its midpoint. What it
/// finds replaces the log `err_tab` and is previewed.
void checkMidpoints(Context& context);

/// `ras_rx` for one branch of `vtv`.
void recalculateBranch(Context& context, RowId branch);

// These ask first, and tell whether the user agreed.

bool recalculateAllBranches(Context& context);
bool restoreAllMarks(Context& context);

/// Names the unnamed branches after their end nodes, after asking.
void go_nazv(Context& context);

} // namespace tiz::tizoc
