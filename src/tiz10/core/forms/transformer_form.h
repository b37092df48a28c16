#pragma once

#include "tiz10/core/forms/catalogue_form.h"

namespace tiz::tiz10 {

/// The window `kat_tran`: the catalogue of transformers, one voltage class at a time.
class TransformerForm : public CatalogueForm<Transformer> {
public:
    TransformerForm(Shell& shell, Context& context);

private:
    void declareColumns();
    Control& classChooser();
    Control& draftFields();
    void save();

    int class_ = VoltageClass::Kv10;
};

} // namespace tiz::tiz10
