// The part of Form that makes labels and typed fields.

#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/look.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace tiz {
namespace {

constexpr int longestFixedText = 19;   ///< characters; a box for longer texts takes the spare width
constexpr int leastLongTextWidth = 24; ///< digits
constexpr int leastNoteWidth = 32;     ///< digits
constexpr QRgb noteColour = 0x4a5668;

// The format is set so that a text containing "<" is shown literally; by default QLabel guesses
// whether a text is rich.
QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// Starts empty and gets its text through show(). It has no input to lock, so setEditable() does
// nothing.
class LiveLabel : public Control {
public:
    LiveLabel(Form& form, Binding text, Mask mask)
        : Control(form, plainLabel({}), std::move(text)), mask_(mask) {}

private:
    void show(const QVariant& value) override { static_cast<QLabel&>(widget()).setText(mask_.show(value)); }
    void setEditable(bool) override {}

    Mask mask_;
};

/// A field into which the user types. Only typing stores anything, so a value that is merely shown keeps
/// the decimals that its mask hides.
class TypedField : public Control, protected QObject {
public:
    // `widget` must be a QLineEdit or contain one, as a spin box does, because the result of the
    // search is dereferenced. The filter goes on the outer widget: a spin box is the focus proxy
    // of its inner editor and receives the focus and key events.
    TypedField(Form& form, QWidget* widget, Binding value)
        : Control(form, widget, std::move(value)),
          edit_(widget->inherits("QLineEdit") ? *static_cast<QLineEdit*>(widget)
                                              : *widget->findChild<QLineEdit*>()) {
        widget->installEventFilter(this);
        // textEdited comes from the user's editing and not from setText(), so showing a value
        // never marks the field as typed in.
        connect(&edit_, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    }

protected:
    // The flag is cleared before the value is entered. Enter followed by loss of focus therefore
    // stores once, and so does a focus change that happens while enter() is still running.
    void storeInput() override {
        if (std::exchange(typed_, false))
            enter(Mask::read(edit_.text(), binding().sample));
    }

    // QLineEdit and QSpinBox both have a property named "readOnly", so one call serves either.
    // With ClickFocus a read-only field is left out by Tab, yet its text can still be selected
    // with the mouse.
    void setEditable(bool editable) override {
        widget().setProperty("readOnly", !editable);
        widget().setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
        QPalette palette = widget().palette();
        palette.setColor(QPalette::Base, QPalette().color(editable ? QPalette::Base : QPalette::Window));
        widget().setPalette(palette);
    }

    QLineEdit& edit_;
    bool typed_ = false;

private:
    // Sees events before the widget does, so Enter has stored the input by the time the key
    // travels on. Returning false lets the widget handle them as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            focusMoved(static_cast<QFocusEvent&>(*event));
        else if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent&>(*event)))
            storeInput();
        return false;
    }

    void focusMoved(const QFocusEvent& event) {
        if (isPassing(event))
            return;
        // Only the mouse case needs help, as Qt selects the text itself when the focus arrives by
        // Tab.
        if (event.lostFocus())
            storeInput();
        else if (event.reason() == Qt::MouseFocusReason) // after the click has placed the cursor
            QTimer::singleShot(0, this, [this] { edit_.selectAll(); });
    }
};

class TextBox : public TypedField {
public:
    // A free mask gives way to one made from the binding's maximum length, if there is one; a mask
    // with rules of its own is kept.
    TextBox(Form& form, const Binding& value, Mask mask)
        : TypedField(form, new QLineEdit, value),
          mask_(mask.isFree() && value.maxLength > 0 ? Mask(value.maxLength) : mask) {
        mask_.applyTo(edit_, value.sample, [this](const QString& takes) { notice(takes); });
        // A number of length 6 gets a width of 7. A text of length 12 gets 12 + 4 + 1 = 17, and
        // one of 19 gets 19 + 6 + 1 = 26. Longer texts get only a minimum, so the layout may widen
        // the box.
        const int length = mask_.length(value.sample);
        if (isNumber(value.sample))
            width(length + 1);
        else if (length <= longestFixedText)
            width(length + length / 3 + 1); // letters are wider than digits
        else
            edit_.setMinimumWidth(digitsWidth(edit_, leastLongTextWidth));
    }

private:
    /// What is left of a stored value that did not fit the mask is refused, unless it is that value as shown.
    void storeInput() override {
        if (!typed_ || Mask::fits(edit_))
            return TypedField::storeInput();
        // Must be cleared before show() below, which leaves the box alone while the flag is set.
        typed_ = false;
        const QVariant stored = binding().get ? binding().get() : QVariant();
        if (edit_.text() == mask_.show(stored))
            return;
        notice(mask_.takes(binding().sample));
        show(stored);
    }

    // A refresh must not overwrite half-typed input, and an unchanged text is left alone so that
    // the cursor and selection stay. After a real change the cursor goes to the start, so that a
    // long text shows its beginning, and a focused field is selected again so that typing replaces
    // it.
    void show(const QVariant& value) override {
        const QString text = mask_.show(value);
        if (typed_ || text == edit_.text())
            return;
        Mask::showIn(edit_, text);
        edit_.setCursorPosition(0);
        if (edit_.hasFocus() && !edit_.isReadOnly())
            edit_.selectAll();
    }

    Mask mask_;
};

/// Reports only its arrows; what is typed into it is stored as in any other field.
class SteppingBox : public QSpinBox {
public:
    std::function<void(int)> onStep;

private:
    // The box does not change its own value here; the handler decides what is stored. `onStep`
    // must be set before the first step, since calling an empty std::function throws. Page Up and
    // Page Down arrive here as 10 steps.
    void stepBy(int steps) override { onStep(steps); }
    void wheelEvent(QWheelEvent*) override {}
};

class Spinner : public TypedField {
public:
    Spinner(Form& form, Binding value, int least, int greatest, int step)
        : TypedField(form, new SteppingBox, std::move(value)), box_(static_cast<SteppingBox&>(widget())),
          least_(least), greatest_(greatest) {
        box_.setAlignment(Qt::AlignRight);
        box_.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Typed input is stored first, so that the step starts from it. With limits 0 to 10, a
        // step of 5 and the value 7, one step up gives 12, which is clamped to 10.
        box_.onStep = [this, step](int steps) {
            storeInput();
            enter(std::clamp(box_.value() + steps * step, least_, greatest_));
        };
        range(least, greatest);
        connect(&edit_, &QLineEdit::inputRejected, this,
                [this, least, greatest] { notice(outOfRange(least, greatest)); });
    }

private:
    // An invalid value is shown as the lower limit. With limits 1 to 10 a stored 25 widens the
    // range to 1 to 25, as setValue() would otherwise cut it to 10; showing 5 afterwards brings
    // back 1 to 10.
    void show(const QVariant& value) override {
        const int number = value.isValid() ? value.toInt() : least_;
        if (typed_)
            return;
        // A stored value outside the limits is shown as it is.
        box_.setRange(std::min(least_, number), std::max(greatest_, number));
        if (edit_.text() != QString::number(number))
            box_.setValue(number);
    }

    SteppingBox& box_;
    int least_;
    int greatest_;
};

} // namespace

Control& Form::label(const QString& text) {
    return custom(plainLabel(text));
}

Control& Form::liveLabel(Binding text, Mask mask) {
    return make<LiveLabel>(std::move(text), mask);
}

Control& Form::note(const QString& text) {
    QLabel* label = plainLabel(text);
    label->setWordWrap(true);
    label->setMinimumWidth(digitsWidth(*label, leastNoteWidth));
    // A new policy replaces the one that word wrapping had adjusted, so height-for-width has to be
    // switched on again. Without it the layouts would not reserve height for the wrapped lines.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    return custom(label).colour(QColor(noteColour));
}

Control& Form::field(Binding value, Mask mask) {
    return make<TextBox>(value, mask);
}

// Drops the setter from this copy of the binding and otherwise makes the same box as field().
Control& Form::display(Binding value, Mask mask) {
    value.set = {};
    return field(std::move(value), mask);
}

Control& Form::spinner(Binding value, int least, int greatest, int step) {
    return make<Spinner>(std::move(value), least, greatest, step);
}

} // namespace tiz
