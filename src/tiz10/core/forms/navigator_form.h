#pragma once

#include "platform/ui/form.h"
#include "tiz10/core/object_path.h"

#include <optional>
#include <vector>

namespace tiz::tiz10 {

struct Context;
class CopyBuffer;
class ObjectTreeView;

/// The window `poisk`: the tree of all objects, from which every piece of work starts. Closing it ends the
/// program.
class NavigatorForm : public Form {
public:
    NavigatorForm(Shell& shell, Context& context, CopyBuffer& buffer);

private:
    Control& commandRow();
    Control& command(const QString& icon, const QString& tip, void (NavigatorForm::*action)());
    Control& searchRow();
    Control& linesSwitch();

    void rebuild();
    /// The record counts of the object tables that the tree shows.
    std::vector<int> shownRecordCounts() const;
    ObjectPath selected();
    void showAdded(const std::optional<KeyChain>& added);

    void addBelow();
    void addBeside();
    void startRenaming();
    void storeName(const KeyChain& object, const QString& name);
    void remove();
    void copy();
    void paste();
    void move();
    void addScheme();
    void enter();
    void find();

    void onOpen() override;
    void onActivate() override;
    void onRefresh() override;
    void onClose() override;

    Context& context_;
    CopyBuffer& buffer_;
    ObjectTreeView& tree_;
    Control& treeControl_;
    std::optional<Level> level_; ///< of the node last selected; the buttons follow it
    QString searched_;
    /// When the tree was built. Other windows that add objects, as the imports of workbooks do, make them
    /// grow.
    std::vector<int> builtCounts_;
};

} // namespace tiz::tiz10
