#pragma once

#include "platform/tables/key_chain.h"

namespace tiz {
class Columns;
}

/// Every row carries the numbers of all the objects above it, and nothing else ties it to them. As a
/// `KeyChain` these numbers name an object: {1, 2} is district 2 of enterprise 1.
namespace tiz::tiz10 {

/// The levels of the hierarchy. An object's level is the length of its key.
enum class Level { Enterprise = 1, District, Centre, Feeder, Line };

inline Level levelOf(const KeyChain& key) {
    return static_cast<Level>(key.size());
}
/// The key of the object's ancestor at that level, or its own.
KeyChain keyAt(const KeyChain& key, Level level);
KeyChain parentOf(const KeyChain& key);
KeyChain childOf(KeyChain parent, int number);
/// The greatest number that an object of the level can have. Numbers start from 1.
int greatestNumber(Level level);

struct EnterpriseKey {
    int npes = 0; ///< number of the enterprise (ПЭС)

    KeyChain enterpriseKey() const { return {npes}; }
    void declare(Columns& list) const;
};

struct DistrictKey : EnterpriseKey {
    int nres = 0; ///< number of the district (РЭС) within the enterprise

    KeyChain districtKey() const { return {npes, nres}; }
    void declare(Columns& list) const;
};

struct CentreKey : DistrictKey {
    int nzp = 0; ///< number of the supply centre (ЦП) within the district

    KeyChain centreKey() const { return {npes, nres, nzp}; }
    void declare(Columns& list) const;
};

struct FeederKey : CentreKey {
    int nfid = 0; ///< number of the feeder within the centre

    KeyChain feederKey() const { return {npes, nres, nzp, nfid}; }
    void declare(Columns& list) const;
};

struct LineKey : FeederKey {
    int nfd04 = 0; ///< number of the 0.4 kV line within the feeder

    KeyChain lineKey() const { return {npes, nres, nzp, nfid, nfd04}; }
    void declare(Columns& list) const;
};

/// Writes the key into the row's first key columns and leaves the deeper ones.
template <class Row>
void setKey(Row& row, const KeyChain& key) {
    const auto take = [&key](int& column, Level level) {
        if (levelOf(key) >= level)
            column = key[static_cast<int>(level) - 1];
    };
    take(row.npes, Level::Enterprise);
    if constexpr (requires { row.nres; })
        take(row.nres, Level::District);
    if constexpr (requires { row.nzp; })
        take(row.nzp, Level::Centre);
    if constexpr (requires { row.nfid; })
        take(row.nfid, Level::Feeder);
    if constexpr (requires { row.nfd04; })
        take(row.nfd04, Level::Line);
    if constexpr (requires { row.npp; })
        take(row.npp, Level::Line);
}

} // namespace tiz::tiz10
