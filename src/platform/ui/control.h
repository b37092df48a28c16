#pragma once

#include "platform/ui/action.h"
#include "platform/ui/binding.h"

#include <QColor>
#include <QStringList>

class QWidget;

namespace tiz {

class Form;

/// One element of a form: a field, a label, a button, a group or a grid. The form makes and owns it.
///
/// Its rules are declared once, in a chain, and hold from then on:
///
///     numberField(feeder_(&Feeder::tg_fid), "9.99").visibleWhen([this] { return feeder_->ind_tg; })
class Control {
public:
    Control(Form& form, QWidget* widget, Binding value = {});
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Control& tip(const QString& text);
    /// The tip of a box without a label; it also stands in the box while that is empty.
    Control& placeholder(const QString& text);
    /// The text for the main window's status line while the pointer is over the control.
    Control& statusTip(const QString& text);
    /// The name by which tests find a control that has no caption, label or table column.
    Control& named(const QString& name);
    /// Puts resources/icons/<name>.svg on a button.
    Control& icon(const QString& name);
    /// Makes the control as wide as so many digits.
    Control& width(int digits);
    Control& bold();
    /// Makes a label look like the title of a group.
    Control& asTitle();
    /// Makes a button stand out as the one that does the form's main work.
    Control& primary();
    /// The colour of the text; an invalid QColor stands for the usual one.
    Control& colour(std::function<QColor()> rule);
    Control& colour(const QColor& fixed);
    /// A changing caption for a button, check box or group.
    Control& caption(std::function<QString()> rule);
    /// How many entries a drop-down list shows at once.
    Control& visibleItems(int count);

    Control& enabledWhen(Condition rule);
    /// The label before the control and the unit after it come and go with it.
    Control& visibleWhen(Condition rule);
    /// A hidden control keeps its place, so that its neighbours do not jump.
    Control& keepPlace();
    Control& readOnlyWhen(Condition rule);
    Control& readOnly();

    /// Runs after the user's entry has been stored.
    Control& onChange(Action action);
    /// Refuses an entry for which `accepts(value)` is false: the old value returns, with `complaint` if
    /// given.
    template <class Predicate>
    Control& valid(Predicate accepts, const QString& complaint = {}) {
        using Value = detail::ParameterOf<Predicate>;
        return check([accepts](const QVariant& value) { return accepts(fromVariant<Value>(value)); },
                     complaint);
    }
    /// Refuses a number outside the limits, and says so.
    Control& range(double least, double greatest);
    /// What a field says of a number outside its limits.
    static QString outOfRange(double least, double greatest);

    void focus();
    QWidget& widget() const { return *widget_; }

protected:
    /// Shows the bound value.
    virtual void show(const QVariant& /*value*/) {}
    virtual void setEditable(bool editable);
    /// Stores what has been typed but not yet entered.
    virtual void storeInput() {}
    /// Catches up with the tables before any control of the form is refreshed.
    virtual void prepare() {}

    /// Validates and stores the user's entry, as one action.
    void enter(const QVariant& value);
    /// Says something in a status window that closes by itself, just below the control.
    void notice(const QString& text) const;
    void changed() const;
    bool isReadOnly() const { return readOnly_ && readOnly_(); }
    Form& form() const { return form_; }
    const Binding& binding() const { return value_; }

private:
    friend class Form;
    friend class LayoutBuilder;

    struct Check {
        std::function<bool(const QVariant&)> accepts;
        QString complaint;
    };

    Control& check(std::function<bool(const QVariant&)> accepts, const QString& complaint);
    bool accepts(const QVariant& value) const;
    /// Brings the widget up to date with its rules and its value; true when that showed or hid it.
    bool refresh();
    void refreshLook();

    Form& form_;
    QWidget* widget_;
    Binding value_;
    Condition enabled_;
    Condition visible_;
    Condition readOnly_;
    std::function<QColor()> colour_;
    std::function<QString()> caption_;
    Action onChange_;
    std::vector<Check> checks_;
    QColor shownColour_;
    bool editable_ = true;
};

/// The entries of a list: fixed texts, or a function that gives them anew after every action.
struct Choices {
    Choices() = default;
    Choices(const QStringList& fixed) : get([fixed] { return fixed; }) {}
    Choices(std::initializer_list<QString> fixed) : Choices(QStringList(fixed)) {}
    template <std::invocable Getter>
    Choices(Getter getter) : get(getter) {}

    std::function<QStringList()> get;
};

} // namespace tiz
