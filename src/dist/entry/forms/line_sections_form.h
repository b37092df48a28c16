#pragma once

#include "dist/entry/forms/sections_form.h"
#include "dist/entry/offered_marks.h"

namespace tiz::dist {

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

} // namespace tiz::dist
