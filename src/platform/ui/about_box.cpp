/*
 * Fills an on-top form with the bold description and, when it is not empty, the edition in a row
 * beneath.
 */
#include "platform/ui/about_box.h"

namespace tiz {

AboutBox::AboutBox(Shell& shell, const QString& title, const QString& description, const QString& edition)
    : Form(shell, title, OnTop) {
    Items texts{note(description).bold().width(44)};
    if (!edition.isEmpty())
        texts.emplace_back(display([edition] { return edition; }).named("edition"));
    setContent(column(texts));
}

} // namespace tiz
