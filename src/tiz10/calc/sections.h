#pragma once

#include "tiz10/calc/numerics/radial_tree.h"
#include "tiz10/core/rows/catalogues.h"
#include "tiz10/core/rows/schemes.h"

namespace tiz::tiz10 {

inline Ends endsOfSection(const SchemeSection& section) {
    return {section.nyzln, section.nyzlk};
}

/// Renews the columns that a line section repeats from the catalogue.
inline void takeWireData(FeederSection& line, const Wire& wire) {
    line.s_tran = wire.s_prov;
    line.tip_nagr = wire.mat_prov;
    line.tip_lin = wire.tip_prov;
}

} // namespace tiz::tiz10
