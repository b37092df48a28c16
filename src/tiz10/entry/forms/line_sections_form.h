#pragma once

#include "tiz10/entry/forms/sections_form.h"
#include "tiz10/entry/offered_marks.h"

namespace tiz::tiz10 {

/// The window `uch_04`: the sections of the current 0.4 kV line.
class LineSectionsForm : public SectionsForm<LineScheme> {
public:
    LineSectionsForm(Shell& shell, Context& context);

private:
    Items details();

    void visit(LineSection& section) override { marks_.visit(section); }
    void onOpen() override;
    void onClose() override;

    LineMarks marks_;
};

} // namespace tiz::tiz10
