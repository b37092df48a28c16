#pragma once

namespace tiz::tiz10 {

struct Context;
struct FeederSection;

/// What happens to a feeder's section while its dialog shows it: its mark becomes that of the next new
/// section, and a transformer's load kind and own fill factor are brought into range. `pgraphic` is the
/// centre's GraphMode.
void settleShownSection(Context& context, FeederSection& section, int pgraphic);

} // namespace tiz::tiz10
