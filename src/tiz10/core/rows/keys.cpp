/*
 * Cuts and extends key chains, and lists the key columns of the rows, where a deeper key first
 * declares its parent's columns and then adds its own number.
 */
#include "tiz10/core/rows/keys.h"

#include "platform/tables/columns.h"

#include <algorithm>
#include <array>

namespace tiz::tiz10 {

KeyChain keyAt(const KeyChain& key, Level level) {
    // A key shorter than the level comes back whole: {1, 2} cut at Feeder stays {1, 2}.
    return {key.begin(), key.begin() + std::min<qsizetype>(key.size(), static_cast<int>(level))};
}

KeyChain parentOf(const KeyChain& key) {
    // The key must hold at least one number; an enterprise's {1} gives an empty chain.
    return {key.begin(), key.end() - 1};
}

KeyChain childOf(KeyChain parent, int number) {
    parent.append(number);
    return parent;
}

int greatestNumber(Level level) {
    constexpr std::array greatest{99, 999, 999, 9999, 9999};
    return greatest.at(static_cast<int>(level) - 1);
}

void EnterpriseKey::declare(Columns& list) const {
    KEY_COLUMNS(list, npes);
}

void DistrictKey::declare(Columns& list) const {
    EnterpriseKey::declare(list);
    KEY_COLUMNS(list, nres);
}

void CentreKey::declare(Columns& list) const {
    DistrictKey::declare(list);
    KEY_COLUMNS(list, nzp);
}

void FeederKey::declare(Columns& list) const {
    CentreKey::declare(list);
    KEY_COLUMNS(list, nfid);
}

void LineKey::declare(Columns& list) const {
    FeederKey::declare(list);
    KEY_COLUMNS(list, nfd04);
}

} // namespace tiz::tiz10
