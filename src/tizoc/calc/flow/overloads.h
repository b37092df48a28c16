#pragma once

#include <vector>

namespace tiz::tizoc {
struct Branch;
}

namespace tiz::tizoc::flow {

class FlowLog;

/// Logs the lines whose current density is high and the transformers loaded beyond their rating.
/// True when there is one.
bool reportOverloads(const std::vector<Branch>& branches, FlowLog& log);

} // namespace tiz::tizoc::flow
