#pragma once

#include "platform/tables/row_id.h"
#include "platform/ui/form.h"

#include <memory>

namespace tiz::tiz10 {

class SchemeDiagram;

/// What the diagrams show, with the legend and the hints on the mouse. Choices are stored at once.
class DisplaySettingsForm : public Form {
public:
    DisplaySettingsForm(Shell& shell, std::shared_ptr<SchemeDiagram> diagram);

private:
    Control& switches();
    Control& tick(const QString& caption, RowId record);
    Control& regimeLegend();
    Control& schemeLegend();

    std::shared_ptr<SchemeDiagram> diagram_;
};

} // namespace tiz::tiz10
