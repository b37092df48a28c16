/*
 * Lists the columns of stored regimes and of their nodes and branches.
 */
#include "tizoc/core/rows/saved_regimes.h"

namespace tiz::tizoc {

void SavedRegime::declare(Columns& list) const {
    KEY_COLUMNS(list, n_reg);
    TEXT_COLUMNS(list, 60, nazv_reg);
    TEXT_COLUMNS(list, 17, data_time);
    TEXT_COLUMNS(list, 254, sxema_reg);
}

void RegimeNode::declare(Columns& list) const {
    KEY_COLUMNS(list, n_reg);
    // `Node::declare` declares `n_uzl` as a key as well, so regime number and node number are both
    // keys here.
    Node::declare(list);
}

void RegimeBranch::declare(Columns& list) const {
    KEY_COLUMNS(list, n_reg);
    Branch::declare(list);
}

} // namespace tiz::tizoc
