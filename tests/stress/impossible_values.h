#pragma once

#include "platform/tables/row_id.h"

#include <set>

namespace tiz::tiz10 {
struct Tables;
}

namespace tiz::stress {

/// The feeders and 0.4 kV lines that hold, or whose centre, feeder or sections hold, a value that their
/// forms refuse, by their row ids.
struct RefusedObjects {
    std::set<RowId> feeders;
    std::set<RowId> lines;
};

RefusedObjects refusedObjects(const tiz10::Tables& tables);

/// Throws when one of them has a result. Results of 0 count as none.
void checkNoResultOf(const RefusedObjects& refused, const tiz10::Tables& tables);

} // namespace tiz::stress
