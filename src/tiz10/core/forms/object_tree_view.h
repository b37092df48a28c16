#pragma once

#include "tiz10/core/hierarchy/object_tree.h"
#include "tiz10/core/object_path.h"

#include <QTreeWidget>
#include <functional>
#include <map>

namespace tiz::tiz10 {

/// Shows an ObjectTree. Names can be edited only after startRenaming().
class ObjectTreeView : public QTreeWidget {
public:
    ObjectTreeView();

    /// Runs when the user selects another node.
    std::function<void()> onSelected;
    /// Runs when an edit has changed a name, which the view shows only after setName().
    std::function<void(const KeyChain&, const QString&)> onRenamed;

    /// Shows another tree with nothing selected. Nodes whose keys were there before stay expanded.
    void setTree(ObjectTree tree);
    void setName(const KeyChain& key, const QString& name);

    /// Has an empty key when nothing is selected.
    ObjectPath selected() const;
    /// These tell whether there is such a node.
    bool select(const KeyChain& key);
    bool selectByName(const QString& start);

    void startRenaming();
    /// Ends the edit, if there is one, as Enter does.
    void finishRenaming();

private:
    class NameEditor;

    const TreeNode& nodeOf(const QTreeWidgetItem& item) const;

    ObjectTree tree_;
    std::map<KeyChain, QTreeWidgetItem*> items_;
};

} // namespace tiz::tiz10
