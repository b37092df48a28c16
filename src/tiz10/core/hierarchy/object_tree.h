#pragma once

#include "tiz10/core/rows/keys.h"

#include <QString>
#include <vector>

namespace tiz::tiz10 {

struct Tables;

struct TreeNode {
    KeyChain key;
    QString name;
};

/// The objects level by level, each level in stored order, so that a parent precedes its children.
using ObjectTree = std::vector<TreeNode>;

/// The objects down to the level `deepest`. Rows that have no parent, or repeat the key of an earlier row,
/// are deleted on the way; a repeated enterprise is only left out.
ObjectTree buildtreeview(Tables& tables, Level deepest);

/// The last node whose name begins with the text in any letter case, or null.
const TreeNode* findByName(const ObjectTree& tree, const QString& text);

} // namespace tiz::tiz10
