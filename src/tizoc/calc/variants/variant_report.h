#pragma once

#include "platform/report/report.h"

namespace tiz::tizoc {

struct Context;

/// The layout `nxpe`: the levels of each variant run, its losses by district and its controlled flows.
Report variantReport(const Context& context);

} // namespace tiz::tizoc
