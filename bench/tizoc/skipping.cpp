/*
 * Lets a benchmark end early, with the reason on standard output, when it has no reference
 * networks.
 */
#include "tizoc/skipping.h"

#include "tizoc/support/reference_networks.h"

#include <cstdio>

namespace tiz::tizoc {

bool isSkipped() {
    if (hasReferenceNetworks())
        return false;
    std::puts("Skipped: TIZ_NETWORKS does not name the folder of the reference networks.");
    return true;
}

} // namespace tiz::tizoc
