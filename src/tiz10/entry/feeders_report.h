#pragma once

#include "platform/tables/key_chain.h"

namespace tiz::tiz10 {

struct Context;

/// Previews the layout `fid`: what the feeders of a supply centre consist of, their equivalents and the data
/// entered for them.
void previewFeeders(Context& context, const KeyChain& centre);

} // namespace tiz::tiz10
