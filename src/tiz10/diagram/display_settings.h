#pragma once

#include "platform/tables/row_id.h"

namespace tiz {
template <class Row>
class Table;
}

namespace tiz::tiz10 {

struct Settings;

/// The records of `comm_inf` whose `show_p` holds a display switch.
namespace DisplayRecord {
enum : RowId {
    NodeNames = 1,
    NodeVoltages,
    Marks,
    Currents,
    SectionNames,
    Flows,
    Losses,
    AsEnergies,
    Loading,
    MinimumRegime,
    MapWidth = 12, ///< in `u_clr`
};
}

/// What the diagrams show.
struct DisplaySettings {
    bool nodeNames = false; ///< in place of their numbers
    bool nodeVoltages = false;
    bool marks = false;
    bool currents = false;
    bool sectionNames = false;
    bool flows = false;
    bool losses = false;
    bool asEnergies = false;    ///< flows and losses over the period, not at maximum load
    bool loading = false;       ///< colour by voltage, current density and transformer loading
    bool minimumRegime = false; ///< voltages and currents at minimum load
    int mapWidth = 200;         ///< px
};

/// The stored settings as they act: the minimum regime has no flows or losses, and the map has its limits.
DisplaySettings readDisplaySettings(const Table<Settings>& comm_inf);

} // namespace tiz::tiz10
