#pragma once

#include <QColor>
#include <QStringList>

class QModelIndex;
class QPoint;
class QWidget;

namespace tiz {

class Driver;
class Frame;
class GridView;

/// Whether the user can work the control, after turning to its page if need be.
bool isUsable(const QWidget& widget);

/// A grid on the screen. Rows count from 0 in the order shown; a column is named by its heading or table
/// column.
class GridDriver {
public:
    GridDriver(Driver& driver, GridView& view) : driver_(driver), view_(view) {}

    int rowCount() const;
    int currentRow() const;
    /// What the cell shows; "1" or "0" for a check box.
    QString text(int row, const QString& column) const;
    QStringList texts(const QString& column) const;
    QStringList headings() const;
    /// The colour of the cell's text; invalid for the usual one.
    QColor colour(int row, const QString& column) const;
    QColor background(int row, const QString& column) const;

    /// Makes the row current without clicking a cell.
    void select(int row);
    /// Also ticks a check cell and presses a button cell.
    void click(int row, const QString& column);
    void doubleClick(int row, const QString& column);
    void clickHeading(const QString& column);
    /// Types over the cell and stays in it.
    void type(int row, const QString& column, const QString& text);
    /// Types over the cell, or picks that entry of its list, and leaves the row current.
    void enter(int row, const QString& column, const QString& text);

private:
    int columnAt(const QString& column) const;
    QModelIndex cell(int row, const QString& column) const;
    QPoint reach(const QModelIndex& index);
    void goTo(const QModelIndex& index);

    Driver& driver_;
    GridView& view_;
};

/// A form on the screen. A control is named by its caption, the label before it, its tip, its table column or
/// what named() gave it; "Найти#2" is the second of that name. Its page is turned to when needed.
class Window {
public:
    Window(Driver& driver, QString name) : driver_(driver), name_(std::move(name)) {}

    /// Clicks a button, a check box or an option.
    void press(const QString& control);
    /// Types over a field's text and presses Enter.
    void enter(const QString& control, const QString& text);
    /// The same without Enter.
    void type(const QString& control, const QString& text);
    /// Picks an entry of a list.
    void choose(const QString& control, const QString& entry);
    void turnTo(const QString& page);
    /// Makes this the active form.
    void activate();
    void escape();
    void closeBox();

    QString title() const;
    QString text(const QString& control) const;
    QStringList entries(const QString& control) const;
    bool isChecked(const QString& control) const;
    bool isEnabled(const QString& control) const;
    /// Whether the control is there for the user, on whichever page.
    bool isVisible(const QString& control) const;
    bool hasFocus(const QString& control) const;
    /// Whether a label, a read-only box or a button shows a text that contains `piece`.
    bool shows(const QString& piece) const;
    /// Whether the form needs no scroll bars.
    bool fitsScreen() const;
    /// What keeps the form from showing all it holds, as the walks report it: scroll bars, cut captions,
    /// values and grid cells, columns out of sight.
    QStringList layoutFaults() const;

    /// The grid of that name, by default its table's; without a name, the first.
    GridDriver grid(const QString& name = {});
    QWidget& widget(const QString& control) const;
    Frame& frame() const;
    void screenshot(const QString& path);
    /// Activates the form and turns to the page of its `widget`, which must be usable.
    QWidget& reach(QWidget& widget, const QString& name);

private:
    QWidget& reach(const QString& control);

    Driver& driver_;
    QString name_;
};

} // namespace tiz
