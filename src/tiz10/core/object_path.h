#pragma once

#include "tiz10/core/rows/keys.h"

#include <QStringList>

namespace tiz::tiz10 {

struct Tables;

/// An object of the hierarchy with the names that lead to it. A window copies it when it opens.
struct ObjectPath {
    KeyChain key;
    QStringList names; ///< from the enterprise down, one for each number of the key

    Level purov() const { return levelOf(key); }

    KeyChain enterpriseKey() const { return keyAt(key, Level::Enterprise); }
    KeyChain districtKey() const { return keyAt(key, Level::District); }
    KeyChain centreKey() const { return keyAt(key, Level::Centre); }
    KeyChain feederKey() const { return keyAt(key, Level::Feeder); }

    // The names of the enterprise, district, centre, feeder and 0.4 kV line; empty below the object's level.
    QString pcpes() const { return names.value(0); }
    QString pcres() const { return names.value(1); }
    QString pczp() const { return names.value(2); }
    QString pcfd() const { return names.value(3); }
    QString pcfd04() const { return names.value(4); }

    /// The caption for forms and titles: a line for each level, all but a 0.4 kV line's after one blank.
    QString pnamefd() const;
    /// The caption of a 0.4 kV line's scheme: that of its feeder, then " Линия " and its name.
    QString pnamefd04() const;
};

/// The path of the object with the names that the tables now hold.
ObjectPath pathOf(const Tables& tables, const KeyChain& key);

} // namespace tiz::tiz10
