#pragma once

#include "platform/tables/key_chain.h"

namespace tiz::tiz10 {

struct Context;

/// Runs the voltage-regulation analysis of a centre and previews the layout `u_reg`, or tells that there is
/// nothing to print.
void previewRegulation(Context& context, const KeyChain& centre);

} // namespace tiz::tiz10
