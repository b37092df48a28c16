/*
 * Connects a widget with a bound value and with the rules for its look and use. The chained
 * setters store rules or set fixed properties. `refresh` carries state towards the widget by
 * asking the rules and showing the value; `enter` carries input the other way, through the checks
 * to the binding's setter and then the change action. Rules are kept and asked again later, so
 * whatever they refer to must outlive their use.
 */
#include "platform/ui/control.h"

#include "platform/base/user.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/look.h"
#include "platform/ui/style.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>

namespace tiz {
namespace {

constexpr int fieldPadding = 12; ///< pixels between a field's text and its two edges together
constexpr QRgb primaryTint = 0xb5d0f0;

} // namespace

Control::Control(Form& form, QWidget* widget, Binding value)
    : form_(form), widget_(widget), value_(std::move(value)) {
    widget_->setParent(form.unplaced_);
    widget_->setObjectName(value_.name);
}

Control::~Control() = default;

Control& Control::tip(const QString& text) {
    widget_->setToolTip(plainTip(text));
    widget_->setAccessibleDescription(text);
    return *this;
}

Control& Control::placeholder(const QString& text) {
    // Set by name, so that it compiles for any widget; one without such a property merely stores
    // the value and shows nothing.
    widget_->setProperty("placeholderText", text);
    widget_->setMinimumWidth(widget_->fontMetrics().horizontalAdvance(text) + fieldPadding);
    return tip(text);
}

Control& Control::statusTip(const QString& text) {
    widget_->setStatusTip(text);
    return *this;
}

Control& Control::named(const QString& name) {
    widget_->setObjectName(name);
    return *this;
}

Control& Control::icon(const QString& name) {
    widget_->setProperty("icon", iconNamed(name));
    return *this;
}

Control& Control::width(int digits) {
    widget_->setFixedWidth(digitsWidth(*widget_, digits) + fieldPadding);
    widget_->setSizePolicy(QSizePolicy::Fixed, widget_->sizePolicy().verticalPolicy());
    return *this;
}

Control& Control::bold() {
    QFont font = widget_->font();
    font.setBold(true);
    widget_->setFont(font);
    return *this;
}

Control& Control::asTitle() {
    return bold().colour(QColor(titleColour));
}

Control& Control::primary() {
    QPalette palette = widget_->palette();
    // The disabled group is left out, so a disabled button keeps its usual look.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Button, primaryTint);
    widget_->setPalette(palette);
    return bold();
}

Control& Control::colour(std::function<QColor()> rule) {
    colour_ = std::move(rule);
    return *this;
}

Control& Control::colour(const QColor& fixed) {
    return colour([fixed] { return fixed; });
}

Control& Control::caption(std::function<QString()> rule) {
    caption_ = std::move(rule);
    return *this;
}

Control& Control::visibleItems(int count) {
    if (auto* list = qobject_cast<QComboBox*>(widget_); list && count > 0)
        list->setMaxVisibleItems(count);
    return *this;
}

Control& Control::enabledWhen(Condition rule) {
    enabled_ = std::move(rule);
    return *this;
}

Control& Control::visibleWhen(Condition rule) {
    visible_ = std::move(rule);
    return *this;
}

// Keeps the layout from closing up when `visibleWhen` hides the widget.
Control& Control::keepPlace() {
    QSizePolicy policy = widget_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget_->setSizePolicy(policy);
    return *this;
}

Control& Control::readOnlyWhen(Condition rule) {
    readOnly_ = std::move(rule);
    return *this;
}

Control& Control::readOnly() {
    return readOnlyWhen([] { return true; });
}

Control& Control::onChange(Action action) {
    onChange_ = std::move(action);
    return *this;
}

// Checks accumulate, unlike the other rules, where the last one set replaces the one before.
Control& Control::check(std::function<bool(const QVariant&)> accepts, const QString& complaint) {
    checks_.push_back({std::move(accepts), complaint});
    return *this;
}

Control& Control::range(double least, double greatest) {
    // Both ends are allowed: with 1 and 12 as limits, 1 and 12 pass while 0 and 13 do not.
    return valid([=](double value) { return value >= least && value <= greatest; },
                 outOfRange(least, greatest));
}

QString Control::outOfRange(double least, double greatest) {
    return QString("Допустимы значения от %1 до %2").arg(least).arg(greatest);
}

void Control::focus() {
    form_.frame().focusOn(*widget_);
}

// This is not the same as disabling: the widget keeps its normal colours, but the mouse passes
// through it and it cannot take the focus.
void Control::setEditable(bool editable) {
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !editable);
    widget_->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
}

// Stops at the first check that fails, so one entry brings up one complaint at most. An empty
// complaint refuses the value silently.
bool Control::accepts(const QVariant& value) const {
    for (const Check& check : checks_) {
        if (check.accepts(value))
            continue;
        if (!check.complaint.isEmpty())
            notice(check.complaint);
        return false;
    }
    return true;
}

void Control::enter(const QVariant& value) {
    const QString caption =
        widget_->accessibleName().isEmpty() ? widget_->objectName() : widget_->accessibleName();
    form_.act(
        [&] {
            // `accepts` comes last because it may show a notice, which would make no sense for a
            // field that cannot be written anyway.
            if (!value.isValid() || !value_.set || isReadOnly() || !accepts(value))
                return;
            // The value is stored before the change action runs, so that action already reads the
            // new one.
            value_.set(value);
            changed();
        },
        caption.isEmpty() ? QString() : QString("поле «%1»").arg(caption));
}

void Control::notice(const QString& text) const {
    form_.user().noticeBeside(text, onScreen(*widget_, widget_->rect()));
}

void Control::changed() const {
    if (onChange_)
        onChange_();
}

// Tells whether the widget has been shown or hidden. It compares `isHidden`, the widget's own
// flag, because `isVisible` is also false while a parent is not shown.
bool Control::refresh() {
    const bool wasHidden = widget_->isHidden();
    if (visible_)
        widget_->setVisible(visible_());
    const QVariant value = value_.get ? value_.get() : QVariant();
    // A writable binding without a current value, such as an empty optional, has nothing to edit,
    // so the control is disabled whatever `enabled_` says. A read-only one just shows blank.
    const bool nothingToEdit = value_.set && !value.isValid();
    widget_->setEnabled(!nothingToEdit && (!enabled_ || enabled_()));
    // A control with neither getter nor setter counts as editable, one with only a getter does
    // not. Acting only on a change leaves alone a focus policy that was set from outside in the
    // meantime.
    if (const bool editable = !isReadOnly() && (value_.set || !value_.get); editable != editable_)
        setEditable(editable_ = editable);
    show(value);
    refreshLook();
    return widget_->isHidden() != wasHidden;
}

void Control::refreshLook() {
    if (caption_)
        widget_->setProperty(qobject_cast<QGroupBox*>(widget_) ? "title" : "text", plainCaption(caption_()));
    if (!colour_)
        return;
    const QColor wanted = colour_();
    // Skips the palette work while the colour stays the same.
    if (std::exchange(shownColour_, wanted) == wanted)
        return;
    QPalette palette = widget_->palette();
    // An invalid colour brings back the default of each role. The disabled group is not touched,
    // so greyed text stays grey.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, wanted.isValid() ? wanted : QPalette().color(role));
    widget_->setPalette(palette);
}

} // namespace tiz
