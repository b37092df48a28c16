#include "platform/ui/about_box.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>

namespace tiz {

AboutBox::AboutBox(Shell& shell, const QString& title, const QString& description, const QString& edition)
    : Form(shell, title, OnTop) {
    auto* logo = new QLabel;
    logo->setPixmap(QApplication::windowIcon().pixmap(64));
    logo->setMargin(8);
    Items texts{note(description).bold().width(44)};
    if (!edition.isEmpty())
        texts.emplace_back(display([edition] { return edition; }).named("edition"));
    setContent(row({custom(logo), column({stretch(), column(texts), stretch()})}));
}

} // namespace tiz
