#pragma once

#include "platform/tables/key_chain.h"

namespace tiz::tiz10 {

struct Context;

/// Sorts the feeders of a district into six lists by the indicators of their last calculation. The lists
/// replace the messages in `err_inf` and are previewed. A feeder may stand in several lists, or in none.
void analyseFeeders(Context& context, const KeyChain& district);

} // namespace tiz::tiz10
