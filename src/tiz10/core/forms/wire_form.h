#pragma once

#include "tiz10/core/forms/catalogue_form.h"

namespace tiz::tiz10 {

/// The window `kat_lin`: the catalogue of wires and cables.
class WireForm : public CatalogueForm<Wire> {
public:
    WireForm(Shell& shell, Context& context);

private:
    void declareColumns();
    Control& draftFields();
    void save();
};

} // namespace tiz::tiz10
