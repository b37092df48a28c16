#pragma once

#include "platform/ui/form.h"
#include "tiz10/core/transfer/other_database.h"

namespace tiz::tiz10 {

class ObjectTreeView;

/// The window `addinf`: the objects of another database, to be copied into the navigator's buffer.
class OtherDatabaseForm : public Form {
public:
    OtherDatabaseForm(Shell& shell, std::unique_ptr<OtherDatabase> database, CopyBuffer& buffer);

private:
    void copy();

    void onOpen() override;
    void onActivate() override;

    std::unique_ptr<OtherDatabase> database_;
    CopyBuffer& buffer_;
    ObjectTreeView& tree_;
    Control& treeControl_;
    QString lastCopy_;
};

/// The menu's "Добавить информацию в БД": asks for the other folder and opens its window.
void add_inf(Shell& shell, Context& context, CopyBuffer& buffer);

} // namespace tiz::tiz10
