#pragma once

#include "tiz10/entry/forms/sections_form.h"
#include "tiz10/entry/offered_marks.h"

namespace tiz::tiz10 {

/// The window `uch_fid`: the lines and transformers of the current feeder.
class FeederSectionsForm : public SectionsForm<FeederScheme> {
public:
    FeederSectionsForm(Shell& shell, Context& context);

private:
    Items details();
    Control& markField();
    Control& lineFields();
    Control& transformerLoad();
    Control& transformerFields();
    Items rowButtons();

    void visit(FeederSection& section) override;
    void onOpen() override;
    void onClose() override;

    RowRef<Centre> centre_;
    FeederMarks marks_;
    bool substitute_ = false; ///< replace the marks that are not offered as the user reaches them
    bool discard_ = false;    ///< close without storing
};

} // namespace tiz::tiz10
