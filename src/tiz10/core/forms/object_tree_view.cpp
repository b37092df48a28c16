#include "tiz10/core/forms/object_tree_view.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace tiz::tiz10 {
namespace {

/// The role in which an item holds the position of its node in the tree.
constexpr int positionRole = Qt::UserRole;
constexpr int rowPadding = 6;

} // namespace

/// Hands a typed name to `onRenamed` instead of showing it.
class ObjectTreeView::NameEditor : public QStyledItemDelegate {
public:
    explicit NameEditor(ObjectTreeView& view) : QStyledItemDelegate(&view), view_(view) {}

    /// The focus frame would make the first node of a new tree look selected.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem unframed = option;
        unframed.state.setFlag(QStyle::State_HasFocus, false);
        QStyledItemDelegate::paint(painter, unframed, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, rowPadding);
    }

    /// Esc closes the form before the editor sees the key, but it asks the editor first whether it wants the
    /// key for itself. So it drops the rename then: Esc cancels it, and the half-typed name is not stored.
    bool eventFilter(QObject* editor, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
            emit closeEditor(static_cast<QWidget*>(editor), RevertModelCache);
        return QStyledItemDelegate::eventFilter(editor, event);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        const TreeNode node = view_.nodeOf(*view_.itemFromIndex(index));
        const QString typed = static_cast<QLineEdit*>(editor)->text();
        if (typed != node.name)
            view_.onRenamed(node.key, typed);
    }

private:
    ObjectTreeView& view_;
};

ObjectTreeView::ObjectTreeView() {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setItemDelegate(new NameEditor(*this));
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (onSelected)
            onSelected();
    });
}

void ObjectTreeView::setTree(ObjectTree tree) {
    std::vector<KeyChain> expanded;
    for (const auto& [key, item] : items_)
        if (item->childCount() > 0 && item->isExpanded())
            expanded.push_back(key);

    const QSignalBlocker silence(this);
    clear();
    items_.clear();
    tree_ = std::move(tree);
    QList<QTreeWidgetItem*> roots;
    for (int position = 0; const TreeNode& node : tree_) {
        auto* item = new QTreeWidgetItem({node.name});
        item->setData(0, positionRole, position++);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        items_[node.key] = item;
        if (levelOf(node.key) == Level::Enterprise)
            roots.append(item);
        else
            items_.at(parentOf(node.key))->addChild(item);
    }
    addTopLevelItems(roots);

    for (const KeyChain& key : expanded)
        if (const auto found = items_.find(key); found != items_.end())
            found->second->setExpanded(true);
}

void ObjectTreeView::setName(const KeyChain& key, const QString& name) {
    QTreeWidgetItem& item = *items_.at(key);
    tree_[item.data(0, positionRole).toInt()].name = name;
    item.setText(0, name);
}

const TreeNode& ObjectTreeView::nodeOf(const QTreeWidgetItem& item) const {
    return tree_[item.data(0, positionRole).toInt()];
}

ObjectPath ObjectTreeView::selected() const {
    const QTreeWidgetItem* item = selectedItems().value(0);
    ObjectPath path{item ? nodeOf(*item).key : KeyChain{}};
    for (; item; item = item->parent())
        path.names.prepend(nodeOf(*item).name.trimmed());
    return path;
}

bool ObjectTreeView::select(const KeyChain& key) {
    const auto found = items_.find(key);
    if (found == items_.end())
        return false;
    scrollToItem(found->second);
    setCurrentItem(found->second);
    return true;
}

bool ObjectTreeView::selectByName(const QString& start) {
    const TreeNode* node = findByName(tree_, start);
    return node && select(node->key);
}

void ObjectTreeView::startRenaming() {
    if (QTreeWidgetItem* item = selectedItems().value(0)) {
        setFocus();
        editItem(item);
    }
}

void ObjectTreeView::finishRenaming() {
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace tiz::tiz10
