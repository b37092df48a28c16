/*
 * Finds what a user could do in a window at the moment, wraps each act as a named closure to run
 * later, and separately measures the widgets on show for clipped text. A form is surveyed within a
 * constructor, which gathers the usable widgets kind by kind; each closure made there first brings
 * the form and page forward and then works the control. Toolbar and menu commands come from one
 * recursive walk over actions. The closures hold the driver and the widgets by reference or
 * pointer, so these must still exist when a move is made. The layout check turns no pages and
 * measures only what is visible.
 */
#include "support/forms/window_survey.h"

#include "platform/ui/frame.h"
#include "platform/ui/grid/cell_painter.h"
#include "platform/ui/grid/grid_model.h"
#include "platform/ui/grid/grid_view.h"
#include "platform/ui/main_window.h"
#include "platform/ui/shell.h"
#include "support/forms/driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <map>

namespace tiz {
namespace {

// Climbs from the control to the window and prepends a number for each stacked page passed, so the
// outermost page comes first: "page 1, page 2, ". A QTabWidget keeps its pages in a QStackedWidget
// too, so tabs count. The climb starts at the parent, so a page gets no number for itself.
QString pagesAround(const QWidget& control) {
    QString pages;
    for (const QWidget* part = control.parentWidget(); part; part = part->parentWidget())
        if (const auto* stack = qobject_cast<const QStackedWidget*>(part->parentWidget()))
            pages.prepend(QString("page %1, ").arg(stack->indexOf(part) + 1));
    return pages;
}

template <class Widget>
QList<Widget*> usable(const Form& form) {
    QList<Widget*> widgets = form.frame().findChildren<Widget*>();
    widgets.removeIf([](const QWidget* widget) { return !isUsable(*widget); });
    // Qt reorders the pages as they are turned.
    std::ranges::stable_sort(widgets, {}, [](const QWidget* widget) { return pagesAround(*widget); });
    return widgets;
}

/// Collects the moves of one form.
class FormSurvey {
public:
    FormSurvey(Driver& ui, const Form& form) : ui_(ui), form_(form), window_(ui, form.windowName()) {
        addButtons(false);
        // These moves need no action of their own: the reach() that add() runs first already turns
        // to the page.
        for (const QTabWidget* pages : usable<QTabWidget>(form))
            for (int page = 0; page < pages->count(); ++page)
                add(*pages->widget(page), pages->tabText(page), [] {});
        for (QTableView* view : usable<QTableView>(form))
            if (auto* grid = dynamic_cast<GridView*>(view))
                addGrid(*grid);
        for (QComboBox* list : usable<QComboBox>(form))
            addList(*list);
        addButtons(true);
    }

    std::vector<Move> moves;

private:
    // The closure takes its own copy of `window_` and nothing of `this`, because the survey is
    // gone by the time the move is made. The control itself is held by reference.
    void add(QWidget& control, const QString& caption, std::function<void()> use) {
        QString name = (pagesAround(control) + control.objectName() + " " + caption).simplified();
        // The counter starts at 0, so the first bearer of a name keeps it bare and the second
        // becomes "name #2".
        if (const int namesakes = names_[name]++)
            name += QString(" #%1").arg(namesakes + 1);
        moves.push_back({name, [window = window_, &control, name, use = std::move(use)]() mutable {
                             window.reach(control, name);
                             use();
                         }});
    }

    // `options` picks the checkable buttons when true and the plain ones when false, so two calls
    // together cover both without repeating a button.
    void addButtons(bool options) {
        for (QAbstractButton* button : usable<QAbstractButton>(form_))
            if (button->isCheckable() == options && button->objectName() != "closeBox")
                add(*button, button->text().isEmpty() ? button->accessibleDescription() : button->text(),
                    [button] {
                        // Clicks near the left edge instead of in the centre, which is the
                        // default: a check box or option stretched wider than its caption does not
                        // react to a click on the empty part.
                        QTest::mouseClick(button, Qt::LeftButton, {}, {6, button->height() / 2});
                    });
    }

    void addGrid(GridView& view) {
        for (int column = 0; column < view.cells().columnCount(); ++column) {
            if (view.isColumnHidden(column))
                continue;
            const ColumnRules& rules = view.cells().rules(column);
            const QString heading = rules.heading();
            // The lambdas below copy this driver and the heading, and name no member, so `[=]`
            // does not capture `this`.
            GridDriver grid(ui_, view);
            add(view, "heading " + heading, [=]() mutable { grid.clickHeading(heading); });
            // A cell gets a move only where a click has an effect, and only if the grid has a
            // first row at the time of the survey.
            const bool clickable = rules.onClick || rules.kind == ColumnRules::Kind::CheckBox;
            if (clickable && grid.rowCount() > 0)
                add(view, "cell " + heading, [=]() mutable { grid.click(0, heading); });
        }
    }

    /// Chooses the first and the last entry, and then the one that was there.
    void addList(QComboBox& list) {
        // Choosing an entry can set off code that destroys the list, so a QPointer, which then
        // turns null, is tested before each step.
        add(list, list.accessibleName(), [&ui = ui_, alive = QPointer(&list)] {
            // The three numbers are taken before the first choice, so the last is the original
            // entry: with five entries and entry 2 current, the loop goes 0, 4, 2. An empty list
            // gives 0, -1, -1, and the range test below drops them all.
            for (const int entry : {0, alive->count() - 1, alive->currentIndex()}) {
                if (alive && alive->isVisible() && entry >= 0 && entry < alive->count()) {
                    alive->setCurrentIndex(entry);
                    // Qt sends activated() only for a choice by the user, not for
                    // setCurrentIndex(), so it is emitted by hand for the handlers that listen to
                    // it.
                    emit alive->activated(entry);
                    ui.settle();
                }
            }
        });
    }

    Driver& ui_;
    const Form& form_;
    Window window_;
    std::map<QString, int> names_;
};

// Goes down into submenus, which give no move of their own. Separators without a text, and hidden
// or disabled entries, are left out as they stand at the time of the call.
void addCommands(const QWidget& place, std::vector<Move>& moves) {
    for (QAction* entry : place.actions()) {
        if (entry->menu())
            addCommands(*entry->menu(), moves);
        else if (entry->isVisible() && entry->isEnabled() && !entry->text().isEmpty())
            moves.push_back({entry->text(), [entry] { entry->trigger(); }});
    }
}

bool isCut(const QWidget& widget) {
    // A wrapped label is judged by height alone, since a narrower one just takes more lines.
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->wordWrap())
        return label->heightForWidth(label->width()) > label->height();
    const bool hasCaption = !widget.property("text").toString().isEmpty();
    // These two have no `text` property, so they must be handled before the tests that ask for a
    // caption.
    if (widget.inherits("QTabBar") || widget.inherits("QGroupBox"))
        return widget.minimumSizeHint().width() > widget.width();
    if (hasCaption &&
        (widget.inherits("QLabel") || widget.inherits("QCheckBox") || widget.inherits("QRadioButton")))
        return widget.sizeHint().width() > widget.width() || widget.sizeHint().height() > widget.height();
    // Measures the bare text without the style's padding, so a button below its size hint still
    // passes while its words fit.
    return hasCaption && widget.inherits("QPushButton") &&
           widget.fontMetrics().size(0, widget.property("text").toString()).width() > widget.width();
}

/// A field that only shows a value, and so cannot be scrolled through by typing.
bool isCutDisplay(const QWidget& widget) {
    const auto* edit = qobject_cast<const QLineEdit*>(&widget);
    if (!edit || !edit->isReadOnly() || edit->text().isEmpty())
        return false;
    constexpr int textMargin = 2; // on either side, within the frame
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = edit->textMargins();
    // With a width of 100, a frame of 1 and no text margins, the room is 100 - 2 * (1 + 2) = 94
    // pixels, and a text of 95 counts as cut.
    const int room = edit->width() - 2 * (frame + textMargin) - margins.left() - margins.right();
    return edit->fontMetrics().horizontalAdvance(edit->text()) > room;
}

/// The first cell of each column whose text does not fit, and, unless the grid `mayScroll`, the columns that
/// only a scroll bar reaches.
QStringList cutCells(const GridView& view, bool mayScroll) {
    QStringList faults;
    const GridModel& cells = view.cells();
    // The cast is not checked at run time, so every grid passed here must have a CellPainter as
    // its delegate.
    const auto* painter = static_cast<const CellPainter*>(view.itemDelegate());
    QStringList hidden;
    for (int column = 0; column < cells.columnCount(); ++column) {
        if (view.isColumnHidden(column))
            continue;
        const ColumnRules& rules = cells.rules(column);
        // Counted from the visible left edge, so it is negative for a column that is scrolled off
        // to the left.
        const int left = view.horizontalHeader()->sectionViewportPosition(column);
        if (!mayScroll && !view.scrollsSideways() &&
            (left < 0 || left + view.columnWidth(column) > view.viewport()->width() + 1))
            hidden << rules.heading();
        // Their content is not measured as text, but the test above has already covered their
        // place on the screen.
        if (rules.kind == ColumnRules::Kind::CheckBox || rules.kind == ColumnRules::Kind::Button)
            continue;
        for (int row = 0; row < cells.rowCount(); ++row) {
            const QModelIndex index = cells.index(row, column);
            // One pixel of excess is tolerated: in a column of 80, a text of 81 passes and one of
            // 82 is cut.
            if (painter->widthOf(index) > view.columnWidth(column) + 1) {
                faults << QString("cuts the cell %1 of row %2: %3")
                              .arg(rules.heading())
                              .arg(row + 1)
                              .arg(index.data().toString());
                break;
            }
        }
    }
    if (!hidden.isEmpty())
        faults << "hides the columns " + hidden.join(", ") + " behind a scroll bar";
    return faults;
}

} // namespace

std::vector<Move> movesIn(Driver& ui, const Form& form) {
    return FormSurvey(ui, form).moves;
}

std::vector<Move> toolbarMoves(Driver& ui) {
    std::vector<Move> moves;
    addCommands(ui.shell().toolBar(), moves);
    // The entry's text is copied into the move, which therefore does not depend on the list
    // keeping its order.
    if (const auto* list = ui.shell().toolBar().findChild<QComboBox*>(); list && list->isVisible())
        for (int entry = 0; entry < list->count(); ++entry)
            moves.push_back(
                {list->itemText(entry), [&ui, text = list->itemText(entry)] { ui.chooseTool(text); }});
    return moves;
}

std::vector<Move> menuMoves(Driver& ui) {
    std::vector<Move> moves;
    addCommands(*ui.shell().mainWindow().menuBar(), moves);
    return moves;
}

std::vector<Move> keyMoves(Driver& ui) {
    std::vector<Move> moves;
    for (const QString key : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "Ctrl+Z", "Ctrl+A"})
        moves.push_back({key, [&ui, key] { ui.key(key); }});
    return moves;
}

QStringList layoutFaults(const Form& form) {
    QStringList faults;
    // At 125 % display scaling the screen of 1366×768 leaves about 1080×450 pixels of the windows. Every form
    // must still show all it holds; only a wide grid may scroll sideways there, as long as it cuts no cell.
    const bool scaled = qApp->devicePixelRatio() > 1;
    if (!form.frame().showsWholeContent()) {
        // A grid is a QAbstractScrollArea but not a QScrollArea, so this search cannot pick one up
        // by mistake.
        const QScrollArea* scroller = form.frame().findChild<QScrollArea*>();
        const QSize needed = scroller->widget()->minimumSizeHint();
        faults << QString("does not fit the screen: its content needs %1×%2 pixels, and has %3×%4")
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(scroller->width())
                      .arg(scroller->height());
    }
    for (const QWidget* widget : form.frame().findChildren<QWidget*>()) {
        // Widgets on pages not turned to are invisible, so a caller has to turn to each page and
        // ask again to cover the whole form.
        if (!widget->isVisible())
            continue;
        // A label or button has a text and a group box a title; the property that a widget lacks
        // reads as empty, so joining both gives the one there is.
        if (isCut(*widget))
            faults << "cuts the caption " + widget->property("text").toString() +
                          widget->property("title").toString();
        else if (isCutDisplay(*widget))
            faults << "cuts the value " + widget->property("text").toString();
        else if (const auto* grid = dynamic_cast<const GridView*>(widget))
            faults << cutCells(*grid, scaled);
    }
    return faults;
}

} // namespace tiz
