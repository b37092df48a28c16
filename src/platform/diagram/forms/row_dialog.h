#pragma once

#include "platform/diagram/forms/diagram_window.h"
#include "platform/tables/table_base.h"
#include "platform/ui/shell.h"

#include <memory>

namespace tiz::diagram {

class Diagram;

/// A dialog over one row of the open diagram. It follows the row picked last, and closes when its
/// row goes, as by Undo or a new layout.
class RowDialog : public Form {
public:
    RowDialog(Shell& shell, const QString& title, std::shared_ptr<Diagram> diagram, TableBase& table,
              RowId row);

    void show(RowId row);

protected:
    /// After the dialog has turned to a row, also its first.
    virtual void onShow() = 0;

    /// The diagram as the program's own kind.
    template <class Kind>
    Kind& shownDiagram() const {
        return static_cast<Kind&>(*diagram_);
    }
    TableBase& table() const { return table_; }
    RowId shownRow() const { return row_; }
    /// A button that closes the dialog when `command` returns true.
    Control& closingButton(const QString& caption, std::function<bool()> command);
    /// The same, offered only by the editor.
    Control& editorButton(const QString& caption, std::function<bool()> command);

private:
    void onOpen() override { onShow(); }
    void onRefresh() override;
    void onClose() override;

    std::shared_ptr<Diagram> diagram_;
    TableBase& table_;
    RowId row_;
};

/// Opens a `Dialog` on a row of the open diagram, which is a `Kind`, or turns the open dialog to that row.
template <class Dialog, class Kind>
void showRow(Shell& shell, const QString& name, RowId row) {
    if (RowDialog* dialog = shell.find<RowDialog>(name))
        dialog->show(row);
    shell.open<Dialog>(name, openDiagram<Kind>(shell), row);
}

} // namespace tiz::diagram
