/*
 * Keeps a dialog tied to one row of a table and to the diagram that it shares ownership of.
 */
#include "dist/diagram/forms/row_dialog.h"

#include "dist/diagram/scheme_diagram.h"

namespace tiz::dist {

RowDialog::RowDialog(Shell& shell, const QString& title, std::shared_ptr<SchemeDiagram> diagram,
                     TableBase& table, RowId row)
    : Form(shell, title, OnTop), diagram_(std::move(diagram)), table_(table), row_(row) {}

// The row is set first because onShow reads it through shownRow.
void RowDialog::show(RowId row) {
    row_ = row;
    onShow();
}

// The dialog stays open when the command returns false, so the user can correct the entry and try
// again.
Control& RowDialog::editorButton(const QString& caption, std::function<bool()> command) {
    const auto run = [this, command = std::move(command)] {
        if (command())
            close();
    };
    return button(caption, run).enabledWhen([this] { return diagram_->pred_sx(); });
}

void RowDialog::onRefresh() {
    if (!table_.isLive(row_))
        close();
}

void RowDialog::onClose() {
    diagram_->dialogClosed();
}

} // namespace tiz::dist
