// The part of Form that makes buttons and the fields in which the user chooses.

#include "platform/base/user.h"
#include "platform/ui/form.h"
#include "platform/ui/look.h"
#include "platform/ui/shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tiz {
namespace {

class CheckBox : public Control {
public:
    CheckBox(Form& form, const QString& caption, Binding value)
        : Control(form, new QCheckBox(plainCaption(caption)), std::move(value)) {
        // The clicked signal comes only from the user, not from setChecked() in show(), so a
        // refresh does not enter the value again.
        QObject::connect(&box(), &QCheckBox::clicked, [this](bool on) { enter(on); });
    }

private:
    QCheckBox& box() const { return static_cast<QCheckBox&>(widget()); }
    void show(const QVariant& value) override { box().setChecked(value.toBool()); }
};

class Radio : public Control {
public:
    Radio(Form& form, const QString& caption, Binding value, int code)
        : Control(form, new QRadioButton(plainCaption(caption)), std::move(value)), code_(code) {
        button().setAutoExclusive(false); // the bound value decides, wherever the other options stand
        QObject::connect(&button(), &QRadioButton::clicked, [this] { enter(code_); });
    }

private:
    QRadioButton& button() const { return static_cast<QRadioButton&>(widget()); }
    void show(const QVariant& value) override {
        // An invalid value turns every option off; without the test it would convert to 0 and
        // light an option whose code is 0.
        button().setChecked(value.isValid() && value.toInt() == code_);
    }

    int code_;
};

/// Ignores the wheel, so that scrolling past it changes no data.
class SteadyComboBox : public QComboBox {
    void wheelEvent(QWheelEvent*) override {}
};

/// A field whose value is an entry of a list, or the entry's position counted from 1.
class DropDown : public Control {
public:
    DropDown(Form& form, Choices choices, Binding value, bool freeText)
        : Control(form, new SteadyComboBox, std::move(value)), choices_(std::move(choices)) {
        box().setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box().setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box().setMinimumContentsLength(binding().maxLength);
        box().setMaxVisibleItems(13); // the months and the year
        // Like clicked, activated is sent only for the user's choice, not for setCurrentIndex() in
        // show(). Picking an entry overrides text typed before, so the flag is cleared first and
        // storeInput() will not enter that text later.
        QObject::connect(&box(), &QComboBox::activated, [this](int index) {
            typed_ = false;
            choose(index);
        });
        if (freeText)
            allowFreeText();
    }

private:
    QComboBox& box() const { return static_cast<QComboBox&>(widget()); }

    /// Reads the entries anew; true if they have changed.
    bool updateEntries() {
        const QStringList entries = choices_.get();
        // The exchange stores the new list and returns the old one for the comparison.
        return std::exchange(entries_, entries) != entries;
    }

    /// -1 for a value that is not in the list.
    int indexOf(const QVariant& value) const {
        // A number is a position from 1: 3 gives index 2, while 0 gives -1 and counts as not
        // listed.
        const qsizetype index = isText(value) ? entries_.indexOf(value.toString()) : value.toInt() - 1;
        return index >= 0 && index < entries_.size() ? int(index) : -1;
    }

    void choose(int index) {
        // The type of the binding's sample decides what is stored: for the third entry, index 2,
        // either its text or the number 3.
        if (index >= 0)
            enter(isText(binding().sample) ? QVariant(entries_.value(index)) : QVariant(index + 1));
    }

    void allowFreeText() {
        box().setEditable(true);
        // Qt's default completer would fill in the rest of a listed entry while the user types.
        box().setCompleter(nullptr);
        // Otherwise Enter would add the typed text to the box, which would then differ from
        // entries_.
        box().setInsertPolicy(QComboBox::NoInsert);
        QLineEdit* edit = box().lineEdit();
        Mask(binding().maxLength).applyTo(*edit, QString(), [this](const QString& takes) { notice(takes); });
        // Sent for typing but not for setEditText(), so show() does not mark its own text as
        // typed.
        QObject::connect(edit, &QLineEdit::textEdited, [this] { typed_ = true; });
        QObject::connect(edit, &QLineEdit::editingFinished, [this] { storeInput(); });
    }

    void storeInput() override {
        // Clears the flag before entering, so the same text is entered once even if both the form
        // and editingFinished ask for it, and a following show() is not held back.
        if (std::exchange(typed_, false))
            enter(box().currentText());
    }

    void show(const QVariant& value) override {
        // A refresh caused by something else must not wipe out text that is still being typed.
        if (typed_)
            return;
        // Refilling makes Qt select an entry by itself, so the index is set afterwards in every
        // case.
        if (updateEntries()) {
            box().clear();
            box().addItems(entries_);
        }
        box().setCurrentIndex(indexOf(value));
        // A stored text that is missing from the list stays visible as the placeholder of a box
        // with no current entry. A number out of range leaves the box blank.
        const QString unlisted = isText(value) && indexOf(value) < 0 ? value.toString() : QString();
        // Must follow setCurrentIndex(), which replaces the text in the edit line.
        if (box().isEditable())
            box().setEditText(value.toString());
        else if (box().placeholderText() != unlisted)
            box().setPlaceholderText(unlisted);
    }

    Choices choices_;
    QStringList entries_;
    bool typed_ = false;
};

} // namespace

Control& Form::button(const QString& caption, Action action) {
    auto* button = new QPushButton(plainCaption(caption));
    button->setAutoDefault(true); // Enter presses the button that has the focus
    QObject::connect(button, &QPushButton::clicked, [this, button, action = std::move(action)] {
        // Read at the moment of the click, since a caption may change. A button with only an icon
        // is named in the log by its tip.
        const QString caption = button->text().isEmpty() ? button->toolTip() : button->text();
        act(action, QString("кнопка «%1»").arg(caption));
    });
    return custom(button);
}

Control& Form::iconButton(const QString& icon, const QString& tip, Action action) {
    constexpr QSize iconSize(22, 22), buttonSize(34, 32);
    Control& made = button({}, std::move(action)).icon(icon).tip(tip);
    static_cast<QPushButton&>(made.widget()).setIconSize(iconSize);
    made.widget().setFixedSize(buttonSize);
    return made;
}

Control& Form::checkBox(const QString& caption, Binding value) {
    return make<CheckBox>(caption, std::move(value));
}

Control& Form::radio(const QString& caption, Binding value, int code) {
    return make<Radio>(caption, std::move(value), code);
}

Items Form::radios(const QStringList& captions, const Binding& value) {
    Items items;
    // The size is read before the new option is added, so three captions get the codes 1, 2 and 3.
    // All share one binding, and each lights up only for its own code.
    for (const QString& caption : captions)
        items.emplace_back(radio(caption, value, int(items.size()) + 1));
    return items;
}

Control& Form::radioColumn(const QStringList& captions, const Binding& value) {
    return column(radios(captions, value));
}

Control& Form::radioRow(const QStringList& captions, const Binding& value) {
    return row(radios(captions, value));
}

Control& Form::dropDown(Choices choices, Binding value) {
    return make<DropDown>(std::move(choices), std::move(value), false);
}

Control& Form::comboBox(Choices choices, Binding text) {
    // Free text is entered as a string, so the binding should hold a text, not a position.
    return make<DropDown>(std::move(choices), std::move(text), true);
}

} // namespace tiz
