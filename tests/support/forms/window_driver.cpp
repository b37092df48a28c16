/*
 * Finds the controls of one form by the names a user or a test knows them by, and works them with
 * real events. A Window holds just the form's name and looks the form up at each use, so it never
 * keeps a pointer to a closed one. Queries go straight to widget(), which also finds controls on
 * pages not turned to. Actions go through reach(), which activates the form, turns the pages and
 * refuses what a user could not use.
 */
#include "support/forms/window_driver.h"

#include "platform/ui/frame.h"
#include "platform/ui/grid/grid_view.h"
#include "platform/ui/shell.h"
#include "support/forms/driver.h"
#include "support/forms/window_survey.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace tiz {
namespace {

// Only buttons have a caption here; the text of a label or field is its content and does not name
// it.
QString captionOf(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) ? widget.property("text").toString() : QString();
}

// A control answers to any of these names. Those starting with "qt_" are dropped because Qt gives
// them to its own inner widgets.
QStringList namesOf(const QWidget& widget) {
    QStringList names{captionOf(widget), widget.accessibleName(), widget.accessibleDescription(),
                      widget.objectName()};
    for (QString& name : names)
        name = name.trimmed();
    names.removeIf([](const QString& name) { return name.isEmpty() || name.startsWith("qt_"); });
    return names;
}

// A QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
// grandparent. Null for a widget that is no such page.
QTabWidget* pagesHolding(const QWidget& page) {
    const QWidget* stack = qobject_cast<QStackedWidget*>(page.parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// Differs from isVisible(): a page that is hidden only because another one is in front still
// counts, since turning to it would show it. Any other hidden ancestor takes the control off
// offer.
bool isOnOffer(const QWidget& widget) {
    for (const QWidget* part = &widget; part; part = part->parentWidget())
        if (part->isHidden() && !pagesHolding(*part))
            return false;
    return true;
}

} // namespace

bool isUsable(const QWidget& widget) {
    return isOnOffer(widget) && widget.isEnabled() && !widget.testAttribute(Qt::WA_TransparentForMouseEvents);
}

Frame& Window::frame() const {
    const Form* form = driver_.shell().find(name_);
    if (!form)
        driver_.fail("The window " + name_ + " is not open");
    return form->frame();
}

// "OK#2" means the second control named OK. Without a number the ordinal is 0, the whole text is
// the name and the first match is taken; this also keeps names usable in which something other
// than a number follows the "#".
QWidget& Window::widget(const QString& control) const {
    const int ordinal = control.section('#', 1).toInt();
    const QString name = (ordinal > 0 ? control.section('#', 0, 0) : control).trimmed();
    QWidgetList found;
    QStringList present;
    for (QWidget* candidate : frame().findChildren<QWidget*>()) {
        present << namesOf(*candidate);
        if (namesOf(*candidate).contains(name))
            found << candidate;
    }
    // Controls on offer come first and otherwise keep their order. Of three named OK with the
    // first one hidden, "OK" gives the second and "OK#3" the hidden one.
    std::ranges::stable_partition(found, [](const QWidget* candidate) { return isOnOffer(*candidate); });
    if (found.size() < std::max(ordinal, 1))
        driver_.fail(name_ + " has no control " + control + " among: " + present.join(" | "));
    return *found[std::max(ordinal, 1) - 1];
}

QWidget& Window::reach(const QString& control) {
    return reach(widget(control), control);
}

QWidget& Window::reach(QWidget& widget, const QString& name) {
    activate();
    // Goes up through all ancestors, so nested tab widgets are each turned to the page that holds
    // the control.
    for (QWidget* part = &widget; part; part = part->parentWidget())
        if (QTabWidget* pages = pagesHolding(*part))
            pages->setCurrentWidget(part);
    // The turned page must be laid out and shown before isVisible() can be relied on.
    driver_.settle();
    if (!widget.isVisible() || !isUsable(widget))
        driver_.fail(name + " of " + name_ + " is hidden, disabled or read-only");
    return widget;
}

// A form that is already active gets no click. Otherwise the corner of its frame is clicked, as
// far as possible from its controls.
void Window::activate() {
    if (!frame().isEnabled())
        driver_.fail(name_ + " is blocked by a modal window");
    if (driver_.activeWindow() != name_)
        QTest::mouseClick(&frame(), Qt::LeftButton, {}, {1, 1});
}

void Window::press(const QString& control) {
    QWidget& button = reach(control);
    // Clicks near the left edge, because a check box reacts only on its mark and caption and may
    // be much wider than both.
    QTest::mouseClick(&button, Qt::LeftButton, {}, {6, button.height() / 2});
    driver_.settle();
}

void Window::type(const QString& control, const QString& text) {
    QWidget& field = reach(control);
    // The control may be a line edit or contain one, as an editable combo box does.
    QLineEdit* edit =
        field.inherits("QLineEdit") ? static_cast<QLineEdit*>(&field) : field.findChild<QLineEdit*>();
    if (!edit || edit->isReadOnly())
        driver_.fail(control + " of " + name_ + " takes no typing");
    field.setFocus();
    // With everything selected, the Backspace empties the field, so the text replaces the old
    // content and an empty text clears it.
    edit->selectAll();
    driver_.key("Backspace");
    driver_.type(text);
}

void Window::enter(const QString& control, const QString& text) {
    type(control, text);
    driver_.key("Return");
}

void Window::choose(const QString& control, const QString& entry) {
    QWidget& list = reach(control);
    // entries() fails for anything that is not a QComboBox, so it has to come before the
    // static_cast below.
    const int index = int(entries(control).indexOf(entry));
    if (index < 0)
        driver_.fail(control + " has no entry " + entry + " among: " + entries(control).join(" | "));
    list.setFocus();
    auto& box = static_cast<QComboBox&>(list);
    box.setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which stands for a choice by the user.
    emit box.activated(index);
    driver_.settle();
}

void Window::turnTo(const QString& page) {
    for (const QTabWidget* pages : frame().findChildren<QTabWidget*>()) {
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->tabText(i).trimmed() == page.trimmed()) {
                // Reaching the page itself turns its tab widget to it, and any outer ones as well.
                reach(*pages->widget(i), page);
                return;
            }
        }
    }
    driver_.fail(name_ + " has no page " + page);
}

void Window::escape() {
    activate();
    driver_.key("Esc");
}

void Window::closeBox() {
    press("closeBox");
}

QString Window::title() const {
    return frame().title();
}

// A combo box with nothing chosen gives its placeholder, which is what it shows. A widget without
// a text property gives an empty string.
QString Window::text(const QString& control) const {
    const QWidget& shown = widget(control);
    if (const auto* box = qobject_cast<const QComboBox*>(&shown))
        return box->currentText().isEmpty() ? box->placeholderText() : box->currentText();
    return shown.property("text").toString();
}

QStringList Window::entries(const QString& control) const {
    const auto* box = qobject_cast<const QComboBox*>(&widget(control));
    if (!box)
        driver_.fail(control + " of " + name_ + " is no list");
    QStringList texts;
    for (int row = 0; row < box->count(); ++row)
        texts << box->itemText(row);
    return texts;
}

bool Window::isChecked(const QString& control) const {
    return widget(control).property("checked").toBool();
}

bool Window::isEnabled(const QString& control) const {
    // A read-only field counts as not enabled. Widgets without that property yield false for it
    // and pass.
    return widget(control).isEnabled() && !widget(control).property("readOnly").toBool();
}

bool Window::isVisible(const QString& control) const {
    // True also for a control on a page that is not in front.
    return isOnOffer(widget(control));
}

bool Window::hasFocus(const QString& control) const {
    // Holds too when an editor inside the control has the focus.
    return widget(control).isAncestorOf(frame().window()->focusWidget());
}

bool Window::shows(const QString& piece) const {
    return std::ranges::any_of(frame().findChildren<QWidget*>(), [&](const QWidget* candidate) {
        return isOnOffer(*candidate) && candidate->property("text").toString().contains(piece);
    });
}

bool Window::fitsScreen() const {
    return frame().showsWholeContent();
}

QStringList Window::layoutFaults() const {
    // Grids learn their widths from painting, and the form grows for them in a few steps.
    for (int unchanged = 0; unchanged < 2;) {
        const QSize before = frame().size();
        frame().grab();
        driver_.settle();
        unchanged = frame().size() == before ? unchanged + 1 : 0;
    }
    // The qualifier is needed because this method hides the free function of the same name.
    return tiz::layoutFaults(*driver_.shell().find(name_));
}

GridDriver Window::grid(const QString& name) {
    // Without a name the first table of the form is taken. The cast gives null for a widget that
    // is no GridView, which then fails.
    auto* view = dynamic_cast<GridView*>(name.isEmpty() ? frame().findChild<QTableView*>() : &widget(name));
    if (!view)
        driver_.fail(name_ + " has no grid " + name);
    // Turns the pages but does not ask whether the grid is enabled, so a disabled one can still be
    // read; GridDriver::reach() checks that before acting.
    for (QWidget* part = view; part; part = part->parentWidget())
        if (QTabWidget* pages = pagesHolding(*part))
            pages->setCurrentWidget(part);
    return {driver_, *view};
}

void Window::screenshot(const QString& path) {
    frame().grab(); // grids learn their widths from painting
    driver_.settle();
    frame().grab().save(path);
}

} // namespace tiz
