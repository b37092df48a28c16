#pragma once

#include "platform/tables/table_base.h"
#include "platform/ui/form.h"

#include <memory>

namespace tiz::dist {

class SchemeDiagram;

/// A dialog over one row of the open diagram's scheme. It follows the row picked last, and closes when its
/// row goes, as by Undo or a new layout.
class RowDialog : public Form {
public:
    RowDialog(Shell& shell, const QString& title, std::shared_ptr<SchemeDiagram> diagram, TableBase& table,
              RowId row);

    void show(RowId row);

protected:
    /// After the dialog has turned to a row, also its first.
    virtual void onShow() = 0;

    SchemeDiagram& scheme() const { return *diagram_; }
    TableBase& table() const { return table_; }
    RowId shownRow() const { return row_; }
    /// A button that only the editor offers; the dialog closes when `command` returns true.
    Control& editorButton(const QString& caption, std::function<bool()> command);

private:
    void onOpen() override { onShow(); }
    void onRefresh() override;
    void onClose() override;

    std::shared_ptr<SchemeDiagram> diagram_;
    TableBase& table_;
    RowId row_;
};

} // namespace tiz::dist
