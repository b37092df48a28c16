#pragma once

#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "tizoc/core/context.h"
#include "tizoc/core/voltage_classes.h"

namespace tiz::tizoc {

/// A catalogue in a grid, one voltage class at a time.
template <class Entry>
class CatalogueForm : public Form {
protected:
    CatalogueForm(Shell& shell, Context& context, const QString& title, Table<Entry>& catalogue);

    /// Lays the form out, with `figures` of the current entry under the grid.
    void arrange(Control& figures);

    Grid<Entry>& grid_;
    QString class_ = defaultClass;
};

/// The window `kat_lines`. Closing it gives the cables their typical insulation losses.
class WireCatalogueForm : public CatalogueForm<Wire> {
public:
    WireCatalogueForm(Shell& shell, Context& context);

private:
    void onClose() override;

    Table<Wire>& kat_lines_;
    double length_ = 1; ///< km, for which R, X and B are shown
};

/// The window `kat_tr`.
class TransformerCatalogueForm : public CatalogueForm<TransformerType> {
public:
    TransformerCatalogueForm(Shell& shell, Context& context);
};

} // namespace tiz::tizoc
