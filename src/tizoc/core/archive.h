#pragma once

namespace tiz::tizoc {

struct Context;

/// Copies the totals of the last method run into the loss archive, in place of those of the same
/// month and method when the user agrees. After a plain run or transit netting it only says that their
/// results are not archived.
void archiveLastTotals(Context& context);

} // namespace tiz::tizoc
