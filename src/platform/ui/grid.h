#pragma once

#include "platform/base/files.h"
#include "platform/tables/table.h"
#include "platform/ui/control.h"
#include "platform/ui/grid/grid_base.h"
#include "platform/ui/row_ref.h"

namespace tiz {

/// Declares the rules of one column of a Grid, in a chain:
///
///     list.column("R,Ом", &Branch::r_vet, "999.99").sortable().italicWhen(isLine);
template <class Row>
class GridColumn {
public:
    template <class T>
    using PerRow = std::function<T(const Row&)>;

    GridColumn(const Table<Row>& table, ColumnRules& rules) : table_(table), rules_(rules) {}

    GridColumn& tip(const QString& text) { return with(rules_.tip, text); }
    GridColumn& statusTip(const QString& text) { return with(rules_.statusTip, text); }
    /// The least width, in digits; the heading and the longest cell may widen it.
    GridColumn& width(int digits) { return with(rules_.width, digits); }
    GridColumn& heading(std::function<QString()> rule) { return with(rules_.heading, rule); }
    GridColumn& visibleWhen(Condition rule) { return with(rules_.visible, rule); }

    /// A mask that differs from row to row.
    GridColumn& mask(PerRow<Mask> rule) { return with(rules_.mask, byId(rule)); }
    /// Shows a whole number that is 0 or 1 as a check box; a flag is one anyway.
    GridColumn& checkBox() { return with(rules_.kind, ColumnRules::Kind::CheckBox); }
    /// As Form::dropDown() and Form::comboBox().
    GridColumn& dropDown(Choices choices) {
        return with(rules_.choices, choices).with(rules_.kind, ColumnRules::Kind::List);
    }
    GridColumn& comboBox(Choices choices) {
        return with(rules_.choices, choices).with(rules_.kind, ColumnRules::Kind::FreeList);
    }
    /// How many entries an open list shows at once.
    GridColumn& visibleItems(int count) { return with(rules_.visibleItems, count); }

    /// Shows a path with the system's own separators. A cell visited without typing stores nothing, so
    /// that the path keeps the separators it has; what the user types is stored as typed.
    GridColumn& asPath() {
        rules_.get = [get = rules_.get](RowId id) { return QVariant(shownPath(get(id).toString())); };
        return *this;
    }

    GridColumn& readOnly() { return with(rules_.set, nullptr); }
    /// Also greys a button.
    GridColumn& readOnlyWhen(PerRow<bool> rule) { return with(rules_.readOnly, byId(rule)); }
    /// As Control::valid(); the row being edited is the grid's current one.
    template <class Predicate>
    GridColumn& valid(Predicate accepts, const QString& complaint = {}) {
        using Value = detail::ParameterOf<Predicate>;
        rules_.accepts = [accepts](const QVariant& value) { return accepts(fromVariant<Value>(value)); };
        return with(rules_.complaint, complaint);
    }
    /// As Control::range().
    GridColumn& range(double least, double greatest) {
        return valid([=](double value) { return value >= least && value <= greatest; },
                     Control::outOfRange(least, greatest));
    }

    GridColumn& blankWhen(PerRow<bool> rule) { return with(rules_.blank, byId(rule)); }
    GridColumn& italicWhen(PerRow<bool> rule) { return with(rules_.italic, byId(rule)); }
    /// An invalid QColor stands for the usual colour.
    GridColumn& colour(PerRow<QColor> rule) { return with(rules_.colour, byId(rule)); }
    GridColumn& background(PerRow<QColor> rule) { return with(rules_.background, byId(rule)); }

    /// A click on the heading sorts the grid by this column.
    GridColumn& sortable() { return with(rules_.sortable, true); }
    GridColumn& onHeadingClick(Action action) { return with(rules_.onHeadingClick, action); }
    GridColumn& onClick(std::function<void(RowId)> action) { return with(rules_.onClick, action); }
    /// Runs after the user's entry has been stored.
    GridColumn& onChange(std::function<void(RowId)> action) { return with(rules_.onChange, action); }

private:
    template <class Member, class Value>
    GridColumn& with(Member& member, Value value) {
        member = std::move(value);
        return *this;
    }

    template <class T>
    std::function<T(RowId)> byId(PerRow<T> rule) const {
        return [&table = table_, rule](RowId id) { return rule(table[id]); };
    }

    const Table<Row>& table_;
    ColumnRules& rules_;
};

/// A list of a table's rows, edited in place; made by Form::grid(). GridBase has the rest of its functions.
/// To list values that are in no table, put them into a Table without a folder. "\n" breaks a heading.
template <class Row>
class Grid : public GridBase {
public:
    Grid(Form& form, Table<Row>& table) : GridBase(form, table), table_(table) {}

    /// A column that edits a member.
    template <class T, class Owner>
    GridColumn<Row> column(const QString& heading, T Owner::*member, Mask mask = {}) {
        return masked(addStored(heading, columnOf<Row>(member)), mask);
    }
    /// The same by the column's name, for an element of an array: "stup3".
    GridColumn<Row> column(const QString& heading, const QString& name, Mask mask = {}) {
        return masked(addStored(heading, table_.columns().named(name)), mask);
    }

    /// A read-only column that shows `get(row)`.
    template <std::invocable<const Row&> Getter>
    GridColumn<Row> computed(const QString& heading, Getter get, Mask mask = {}) {
        return masked(addComputed(heading, get), mask);
    }
    /// A computed column whose entries go to `set(rowId, value)`.
    template <std::invocable<const Row&> Getter, class Setter>
    GridColumn<Row> editable(const QString& heading, Getter get, Setter set, Mask mask = {}) {
        using Value = detail::ValueOf<std::invoke_result_t<Getter, const Row&>>;
        ColumnRules& rules = addComputed(heading, get);
        rules.set = [set](RowId id, const QVariant& value) { set(id, fromVariant<Value>(value)); };
        return masked(rules, mask);
    }
    /// A button in every row.
    GridColumn<Row> buttons(const QString& heading, const QString& caption,
                            std::function<void(RowId)> action) {
        ColumnRules& rules = addComputed(heading, [caption](const Row&) { return caption; });
        rules.name = caption;
        rules.kind = ColumnRules::Kind::Button;
        return GridColumn<Row>(table_, rules).onClick(std::move(action));
    }

    /// Lists only the rows that match; see also showRows().
    void showWhere(std::function<bool(const Row&)> matches) {
        showRows([this, matches] { return table_.where(matches); });
    }
    /// Orders the view by a member, or by a function of the row. The stored order never changes.
    template <std::invocable<const Row&> Key>
    void sortBy(Key key, bool ascending = true) {
        sortByKey([this, key](RowId id) { return toVariant(std::invoke(key, table_[id])); }, ascending);
    }

    /// Whichever row is current, for the fields beside the grid.
    RowRef<Row> currentRow() {
        return {table_, [this] { return current(); }};
    }

    /// These make the first match in the order shown current: from the top, or after the current row.
    bool findFirst(const std::function<bool(const Row&)>& matches) {
        return findFrom(0, [&](RowId id) { return matches(table_[id]); });
    }
    bool findNext(const std::function<bool(const Row&)>& matches) {
        return findFrom(position() + 1, [&](RowId id) { return matches(table_[id]); });
    }

    /// Appends the row, makes it current and takes the focus.
    void append(const Row& row) { goToNew(table_.append(row)); }

private:
    template <class Getter>
    ColumnRules& addComputed(const QString& heading, Getter get) {
        ColumnRules& rules = addRules(heading);
        rules.get = [this, get](RowId id) { return toVariant(std::invoke(get, table_[id])); };
        rules.sample = toVariant(detail::ValueOf<std::invoke_result_t<Getter, const Row&>>{});
        if (isFlag(rules.sample))
            rules.kind = ColumnRules::Kind::CheckBox;
        return rules;
    }

    GridColumn<Row> masked(ColumnRules& rules, Mask mask) {
        if (!mask.isFree() || !mask.mayBeNegative())
            rules.mask = [mask](RowId) { return mask; };
        return {table_, rules};
    }

    Table<Row>& table_;
};

} // namespace tiz
