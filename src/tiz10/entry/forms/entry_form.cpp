/*
 * Common ground of the forms that work on one object: each form keeps its own copy of the path,
 * passes the key from it to commands, and changes Context::current only just before it opens
 * another window.
 */
#include "tiz10/entry/forms/entry_form.h"

#include "platform/ui/shell.h"
#include "tiz10/core/context.h"

#include <QLabel>

namespace tiz::tiz10 {

EntryForm::EntryForm(Shell& shell, Context& context, const ObjectPath& path, const QString& title, int traits)
    : Form(shell, title, traits), context_(context), path_(path) {}

Control& EntryForm::pathBox(const QString& text) {
    Control& box = label(text).bold();
    auto& panel = static_cast<QLabel&>(box.widget());
    panel.setFrameShape(QFrame::StyledPanel);
    panel.setMargin(5);
    panel.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

void EntryForm::openFor(const ObjectPath& object, const QString& name) {
    // Set before the opening, because forms such as FeederForm read context.current in their
    // constructors.
    context_.current = object;
    shell().open(name);
}

Action EntryForm::forObject(void (*command)(Context&, const KeyChain&)) {
    // The key is read when the action runs, not when it is made.
    return [this, command] { command(context_, path_.key); };
}

void EntryForm::announce(const QStringList& messages) const {
    for (const QString& message : messages)
        user().notice(message);
}

std::function<QColor()> redWhen(Condition doubtful) {
    return [doubtful] { return doubtful() ? QColor(Qt::red) : QColor(); };
}

} // namespace tiz::tiz10
