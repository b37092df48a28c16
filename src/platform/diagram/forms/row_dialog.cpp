/*
 * Keeps a dialog bound to a table row that may vanish while it is open. Each refresh closes the
 * dialog if the row is no longer live, and the diagram is told when the dialog closes.
 */
#include "platform/diagram/forms/row_dialog.h"

#include "platform/diagram/diagram.h"

namespace tiz::diagram {

RowDialog::RowDialog(Shell& shell, const QString& title, std::shared_ptr<Diagram> diagram, TableBase& table,
                     RowId row)
    : Form(shell, title, OnTop), diagram_(std::move(diagram)), table_(table), row_(row) {}

void RowDialog::show(RowId row) {
    row_ = row;
    onShow();
}

Control& RowDialog::closingButton(const QString& caption, std::function<bool()> command) {
    return button(caption, [this, command = std::move(command)] {
        // The row is tested first, so command never runs on a row that is gone. A command that
        // returns false leaves the dialog open.
        if (table_.isLive(row_) && command())
            close();
    });
}

Control& RowDialog::editorButton(const QString& caption, std::function<bool()> command) {
    return closingButton(caption, std::move(command)).enabledWhen([this] { return diagram_->pred_sx(); });
}

void RowDialog::onRefresh() {
    if (!table_.isLive(row_))
        close();
}

void RowDialog::onClose() {
    diagram_->dialogClosed();
}

} // namespace tiz::diagram
