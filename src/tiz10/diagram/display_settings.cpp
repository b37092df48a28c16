#include "tiz10/diagram/display_settings.h"

#include "platform/tables/table.h"
#include "tiz10/core/rows/settings.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

/// Pixels; a width too small to be meant gives the usual smallest one.
int usableMapWidth(int stored) {
    return stored < 50 ? 100 : std::min(stored, 500);
}

} // namespace

DisplaySettings readDisplaySettings(const Table<Settings>& comm_inf) {
    using namespace DisplayRecord;
    const auto on = [&](RowId record) { return comm_inf.isLive(record) && comm_inf[record].show_p; };
    return {.nodeNames = on(NodeNames),
            .nodeVoltages = on(NodeVoltages),
            .marks = on(Marks),
            .currents = on(Currents),
            .sectionNames = on(SectionNames),
            .flows = on(Flows) && !on(MinimumRegime),
            .losses = on(Losses) && !on(MinimumRegime),
            .asEnergies = on(AsEnergies),
            .loading = on(Loading),
            .minimumRegime = on(MinimumRegime),
            .mapWidth = usableMapWidth(comm_inf.isLive(MapWidth) ? comm_inf[MapWidth].u_clr : 0)};
}

} // namespace tiz::tiz10
