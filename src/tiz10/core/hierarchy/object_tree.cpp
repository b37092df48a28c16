/*
 * Builds the flat list of objects from the top level down and repairs the tables on the way, then
 * lets a node be found by the beginning of its name.
 */
#include "tiz10/core/hierarchy/object_tree.h"

#include "tiz10/core/hierarchy/object_table.h"

#include <set>

namespace tiz::tiz10 {

ObjectTree buildtreeview(Tables& tables, Level deepest) {
    ObjectTree tree;
    std::set<KeyChain> shown{KeyChain{}}; // the empty key is the parent of the enterprises
    for (Level level : allLevels) {
        if (level > deepest)
            break;
        TableBase& objects = objectTable(tables, level);
        for (RowId id : objects.ids()) {
            const KeyChain key = keyOf(objects, id);
            // An orphan's key never enters `shown`, so on the next level its children are orphans
            // too. A missing feeder thus takes its lines along, provided `deepest` reaches them.
            if (shown.contains(parentOf(key)) && shown.insert(key).second)
                tree.push_back({key, nameOf(objects, id)});
            else if (level != Level::Enterprise)
                objects.remove(id);
        }
    }
    return tree;
}

const TreeNode* findByName(const ObjectTree& tree, const QString& text) {
    const QString start = text.trimmed();
    // Searches from the end, so deeper levels win over upper ones. The pointer leads into the tree
    // and lasts no longer than its nodes.
    const auto match = std::find_if(tree.rbegin(), tree.rend(), [&](const TreeNode& node) {
        return node.name.trimmed().startsWith(start, Qt::CaseInsensitive);
    });
    return match == tree.rend() ? nullptr : &*match;
}

} // namespace tiz::tiz10
