#pragma once

#include "platform/tables/key_chain.h"

/// Printed summaries of the 0.4 kV lines, from the results of their last calculation. They change nothing.
namespace tiz::tiz10 {

struct Context;

/// The layout `pot04`: the lines of every feeder, with the totals of feeders, centres and the district.
void previewDistrictLines(Context& context, const KeyChain& district);

/// The layout `pes04`: a row for each district, and the totals of the enterprise.
void previewEnterpriseLines(Context& context, const KeyChain& enterprise);

} // namespace tiz::tiz10
