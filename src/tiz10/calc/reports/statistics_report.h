#pragma once

#include "platform/tables/key_chain.h"

namespace tiz::tiz10 {

struct Context;

/// Gathers the statistics of an enterprise or a district and previews the layout `sum_fid`. Shows nothing
/// when there is no equipment.
void previewStatistics(Context& context, const KeyChain& scope);

} // namespace tiz::tiz10
