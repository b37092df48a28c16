#pragma once

#include "tiz10/calc/feeder/feeder_run.h"
#include "tiz10/core/rows/objects.h"
#include "tiz10/entry/forms/scheme_opening_form.h"
#include "tiz10/entry/input_checks.h"

namespace tiz::tiz10 {

/// The window `fid`: the load of the current feeder's head section, and what its scheme adds up to.
class FeederForm : public SchemeOpeningForm {
public:
    FeederForm(Shell& shell, Context& context);

private:
    Control& identity();
    Control& headSection();
    Control& lowVoltageSupply();
    Control& ownLoadShape();
    Control& graphFactor();
    Control& generalisedParameters();
    Control& structure();
    Control& equivalents();
    Control& lineWorkbook();
    Control& commands();
    /// The field, after whose entries the factors are checked.
    Control& checked(Control& field);

    int graphMode() const { return feederGraphMode(centre_->tip_graph); }
    /// As the calculation checks them: a minimum-load factor taken from the centre is not the feeder's own.
    GraphFaults faults() const { return graphFaults(enteredGraph(*feeder_, *centre_), centre_->tip_graph); }
    void onOpen() override;
    void onActivate() override { announce(faults().messages()); }
    bool mayClose() override;
    void onClose() override;

    RowRef<Centre> centre_;
    RowRef<Feeder> feeder_;
    int pras_doli_; ///< the LowVoltageSupply at opening, by which the list of 0.4 kV lines calculates
};

} // namespace tiz::tiz10
