#pragma once

namespace tiz::tizoc {

/// Whether a benchmark that needs the reference networks has to do without them; says so if it has.
bool isSkipped();

} // namespace tiz::tizoc
