#pragma once

#include "tiz10/calc/scheme/scheme_buffer.h"

namespace tiz::tiz10 {

struct Context;

// What a closing editor does with its buffer. The scheme is stored whatever the check then finds: a faulty
// one only gets `kod_ur` 1. The findings replace the rows of `err_inf` and are previewed without waiting.
// A buffer that never held a section is stored without a check.

/// Stores and checks the scheme of a feeder.
void rvs10(Context& context, const FeederScheme& scheme);
/// Stores and checks the scheme of a 0.4 kV line.
void rvs04(Context& context, const LineScheme& scheme);

} // namespace tiz::tiz10
