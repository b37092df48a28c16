#pragma once

#include "platform/ui/control.h"
#include "platform/ui/mask.h"

#include <QSize>

#include <memory>
#include <vector>

namespace tiz {

class Frame;
class Shell;
class User;
template <class Row>
class Grid;
template <class Row>
class Table;

/// One place in a layout: a control, a text that labels the field after it, or {} for an empty place.
struct Item {
    Item() = default;
    Item(Control& placed) : control(&placed) {}
    Item(const QString& label) : text(label) {}
    Item(const char* label) : text(label) {}

    Control* control = nullptr;
    QString text;
};
using Items = std::vector<Item>;

struct Page {
    QString title;
    Item content;
};

/// The base of every window. A derived constructor declares the controls and hands their layout to
/// setContent(); the shell opens the form by name. See docs/forms.md.
///
/// Nothing is refreshed by hand: after every action all open forms show their values and apply their rules.
class Form {
public:
    enum Trait {
        Modal = 1,      ///< open() waits until it closes; only it and the windows it opens can be used
        OnTop = 2,      ///< stays above ordinary forms
        NoCloseBox = 4, ///< Esc still closes it
        Maximized = 8,  ///< covers the main window's whole working area
        Passive = 16,   ///< takes clicks but never becomes the active form
    };

    /// `traits` are Trait values joined with "|".
    Form(Shell& shell, const QString& title, int traits = 0);
    /// Runs some time after the form has closed: closing actions belong in onClose().
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Shell& shell() const { return shell_; }
    User& user() const;
    Frame& frame() const { return *frame_; }
    const QString& windowName() const { return name_; }

    /// Runs `action` as an action of the user in this form. Only a widget of your own needs to call it.
    /// `control` names what the user worked, for the error log: "кнопка «Расчет»".
    void act(const Action& action, const QString& control = {});
    /// Closes the form as its close box does; false if mayClose() refuses.
    bool close();
    /// Takes the open form off the screen, or brings it back.
    void setHidden(bool hidden);
    bool isHidden() const;
    void setTitle(const QString& title);

    // Layouts

    Control& row(const Items& items);
    Control& column(const Items& items);
    /// A titled box round a column of items.
    Control& group(const QString& title, const Items& items);
    /// Lines whose items stand in aligned columns, typically {label, field, unit}.
    Control& fields(const std::vector<Items>& lines);
    Control& pages(const std::vector<Page>& pages);
    /// Takes up the spare room of a row or a column.
    Control& stretch();

    // Texts and buttons

    Control& label(const QString& text);
    /// A label whose text changes.
    Control& liveLabel(Binding text, Mask mask = {});
    /// A longer text, wrapped to the width of its place.
    Control& note(const QString& text);
    Control& button(const QString& caption, Action action);
    /// A square button with the drawing resources/icons/<icon>.svg instead of a caption.
    Control& iconButton(const QString& icon, const QString& tip, Action action);
    /// A widget of your own; call act() from its signals and bring it up to date in onRefresh().
    Control& custom(QWidget* widget);

    // Fields

    /// A box for a number or a text, by the type of the value.
    Control& field(Binding value, Mask mask = {});
    /// A read-only box.
    Control& display(Binding value, Mask mask = {});
    Control& spinner(Binding value, int least, int greatest, int step = 1);
    /// For a flag, or a whole number that is 0 or 1.
    Control& checkBox(const QString& caption, Binding value);
    /// One option, on while the value equals `code`.
    Control& radio(const QString& caption, Binding value, int code);
    /// Options with the codes 1, 2, 3…
    Control& radioColumn(const QStringList& captions, const Binding& value);
    Control& radioRow(const QStringList& captions, const Binding& value);
    /// A choice from a list. A text value holds the entry itself, a number its position counted from 1.
    Control& dropDown(Choices choices, Binding value);
    /// A drop-down list that also takes free text.
    Control& comboBox(Choices choices, Binding text);
    /// A grid over the table's live rows; see platform/ui/grid.h.
    template <class Row>
    Grid<Row>& grid(Table<Row>& table) {
        return make<Grid<Row>>(table);
    }

protected:
    void setContent(const Item& content);
    /// Shows the current values in the middle of a long action, as its progress.
    void refresh();
    /// Opens the form larger than its content needs; pixels, cut down to the room there is.
    void setSize(int width, int height) { size_ = {width, height}; }
    /// Opens the form elsewhere than in the centre.
    void setPlace(Qt::Alignment place) { place_ = place; }

    /// Once, when the form is on the screen.
    virtual void onOpen() {}
    /// Whenever the form becomes the active one, also after onOpen().
    virtual void onActivate() {}
    /// After each action in this form: an entry stored, a button pressed, another grid row chosen.
    virtual void onEdit() {}
    /// After every action anywhere in the program, before the controls are refreshed. Keep it cheap and
    /// silent.
    virtual void onRefresh() {}
    /// False keeps the form open, except when the program ends.
    virtual bool mayClose() { return true; }
    /// The closing actions, on every way out. After a fault in them the form stays open.
    virtual void onClose() {}

private:
    friend class Control;
    friend class WindowStack;

    template <class Kind, class... Arguments>
    Kind& make(Arguments&&... arguments) {
        auto control = std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...);
        Kind& made = *control;
        controls_.push_back(std::move(control));
        return made;
    }

    Items radios(const QStringList& captions, const Binding& value);
    bool has(Trait trait) const { return (traits_ & trait) != 0; }
    void storeInput();

    Shell& shell_;
    int traits_;
    QString name_;
    QSize size_;
    Qt::Alignment place_ = Qt::AlignCenter;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<Frame> frame_;
    QWidget* unplaced_; ///< the hidden parent of controls until a layout takes them
};

} // namespace tiz
