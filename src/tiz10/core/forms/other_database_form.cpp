#include "tiz10/core/forms/other_database_form.h"

#include "platform/ui/shell.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/core/forms/object_tree_view.h"
#include "tiz10/core/hierarchy/copy_buffer.h"

namespace tiz::tiz10 {

OtherDatabaseForm::OtherDatabaseForm(Shell& shell, std::unique_ptr<OtherDatabase> database,
                                     CopyBuffer& buffer)
    : Form(shell, "Добавляемая информация"), database_(std::move(database)), buffer_(buffer),
      tree_(*new ObjectTreeView), treeControl_(custom(&tree_).named("tree")) {
    tree_.setTree(database_->tree());
    setContent(column({
        note("Перед началом работы убедитесь, что добавляемая информация создана в той же версии программы.")
            .bold(),
        note("1. Выберите нужный объект  в этом окне и нажмите кнопку копировать."),
        treeControl_,
        row({iconButton("copy", "Копировать", [this] { copy(); }),
             display(&lastCopy_, 50).named("lastCopy")}),
        note(
            "2. Выберите в основном окне объект того же уровня, рядом с которым вы хотите вставить данный объект и нажмите кнопку вставить"),
    }));
    setSize(440, 520);
}

void OtherDatabaseForm::copy() {
    if (database_->copy(tree_.selected(), buffer_))
        lastCopy_ = buffer_.description();
}

void OtherDatabaseForm::onOpen() {
    buffer_.clear();
    database_->mergeCatalogues();
}

void OtherDatabaseForm::onActivate() {
    treeControl_.focus();
}

void add_inf(Shell& shell, Context& context, CopyBuffer& buffer) {
    std::unique_ptr<OtherDatabase> database = OtherDatabase::choose(context);
    if (!database)
        return;
    shell.close(window::otherDatabase);
    shell.open<OtherDatabaseForm>(window::otherDatabase, std::move(database), buffer);
}

} // namespace tiz::tiz10
