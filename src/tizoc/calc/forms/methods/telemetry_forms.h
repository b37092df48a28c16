#pragma once

#include "tizoc/calc/forms/methods/method_form.h"
#include "tizoc/calc/telemetry/direction_regimes.h"
#include "tizoc/calc/telemetry/hourly_method.h"

namespace tiz::tizoc {

/// What the two dialogs that use the telemetry sets share. Opening one proposes the interval `time1` anew.
class TelemetryForm : public MethodForm {
protected:
    TelemetryForm(Shell& shell, Context& context, const QString& title, int traits);

    /// The way to the editor of the sets, their interval and number, and the hours that they have to fill.
    Control& measurements();
};

/// `obmen`: prepares the regimes of the reverse-flows method.
class TelemetryRegimesForm : public TelemetryForm {
public:
    TelemetryRegimesForm(Shell& shell, Context& context);

private:
    void onClose() override;
    Control& boundaryFields();

    BoundaryNodes boundary_;
};

/// `avto_ti`: the hourly telemetry method.
class HourlyTelemetryForm : public TelemetryForm {
public:
    HourlyTelemetryForm(Shell& shell, Context& context);

private:
    Control& points();
    Control& losses();
    void run();

    HourlyProgress progress_;
};

} // namespace tiz::tizoc
