#pragma once

#include <functional>

namespace tiz::tizoc {

struct Context;

/// Solves the network at every combination of load and generation levels, and appends a row to `nxpe` for
/// each that has a solution. These are the points of the normative loss characteristic (НХПЭ).
///
/// `onRun` gets the number of each run as it begins. False when the batch was refused or stopped; the rows of
/// a stopped batch stay.
bool runVariants(Context& context, const std::function<void(int number)>& onRun);

} // namespace tiz::tizoc
