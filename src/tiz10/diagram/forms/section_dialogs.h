#pragma once

#include "platform/diagram/forms/row_dialog.h"
#include "platform/ui/row_ref.h"
#include "tiz10/core/rows/schemes.h"

namespace tiz::tiz10 {

class SchemeDiagram;

/// What the dialogs of both kinds of section have. Fields are stored as they are entered.
class SectionDialog : public diagram::RowDialog {
public:
    using RowDialog::RowDialog;

protected:
    Control& ends(Binding start, Binding end);
    /// `beforeSaving` runs when the save button is pressed; `isLine` offers the parallel copy.
    Control& buttons(Action beforeSaving, Condition isLine);
};

/// A line or a transformer of a feeder.
class FeederSectionDialog : public SectionDialog {
public:
    FeederSectionDialog(Shell& shell, const std::shared_ptr<SchemeDiagram>& diagram, RowId section);

private:
    Control& markAndState();
    Control& load();
    Control& individualSettings();
    void onShow() override { onEdit(); }
    void onEdit() override;

    bool isLine() const { return section_->tip_el <= ElementKind::Line; }
    bool hasOwnFillFactor() const { return section_->ind_graf && pgraphic_ <= GraphMode::FillFactor; }

    RowRef<FeederSection> section_;
    int pgraphic_; ///< the centre's GraphMode
};

/// A section of a 0.4 kV line.
class LineSectionDialog : public SectionDialog {
public:
    LineSectionDialog(Shell& shell, const std::shared_ptr<SchemeDiagram>& diagram, RowId section);

private:
    /// Makes the phase wire's mark that of the next new section.
    void onShow() override;

    RowRef<LineSection> section_;
};

} // namespace tiz::tiz10
