#pragma once

#include "platform/diagram/forms/row_dialog.h"

namespace tiz::tiz10 {

class SchemeDiagram;

/// The name, cell and number of one node of the open diagram.
class NodeDialog : public diagram::RowDialog {
public:
    NodeDialog(Shell& shell, const std::shared_ptr<SchemeDiagram>& diagram, RowId node);

private:
    void onShow() override;
    Binding cell(const QString& column);
    int storedNumber() const;

    int number_ = 0; ///< as typed; the node takes it only on saving
};

} // namespace tiz::tiz10
