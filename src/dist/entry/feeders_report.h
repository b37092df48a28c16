#pragma once

#include "platform/tables/key_chain.h"

namespace tiz::dist {

struct Context;

/// Previews the layout `fid`: what the feeders of a supply centre consist of, their equivalents and the data
/// entered for them.
void previewFeeders(Context& context, const KeyChain& centre);

} // namespace tiz::dist
