#pragma once

#include "platform/ui/form.h"

namespace tiz::tizoc {

struct Context;
struct TelemetrySet;

/// `gr_ti`: the editor of the telemetry sets.
class TelemetrySetsForm : public Form {
public:
    TelemetrySetsForm(Shell& shell, Context& context);

private:
    void declareColumns();
    Control& rowButtons();
    Control& fills();
    /// A button that asks before it acts.
    Control& askingButton(const QString& caption, const QString& question, const Action& action);
    void exportSets();
    void importSets();

    Context& context_;
    Grid<TelemetrySet>& sets_;
};

} // namespace tiz::tizoc
