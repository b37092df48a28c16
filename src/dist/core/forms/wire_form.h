#pragma once

#include "dist/core/forms/catalogue_form.h"

namespace tiz::dist {

/// The window `kat_lin`: the catalogue of wires and cables.
class WireForm : public CatalogueForm<Wire> {
public:
    WireForm(Shell& shell, Context& context);

private:
    void declareColumns();
    Control& draftFields();
    void save();
};

} // namespace tiz::dist
