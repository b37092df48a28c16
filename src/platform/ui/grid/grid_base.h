#pragma once

#include "platform/ui/grid/column_rules.h"

namespace tiz {

class GridModel;
class GridView;
class TableBase;
struct Column;

/// What a Grid does without knowing the type of its rows: which rows it lists, in which order, and which is
/// the current one. It follows its table by itself, so the answers are right even in the middle of an action.
///
/// Of the rules of a Control, readOnlyWhen() locks all cells and onChange() runs after any cell is edited.
class GridBase : public Control {
public:
    GridBase(Form& form, TableBase& table);

    /// Lists the rows that `source` names, in that order, instead of all. It is asked after every action.
    void showRows(std::function<RowIds()> source);
    /// How many rows the grid would like to show.
    void setVisibleRows(int count);
    /// The rows and columns grow with the letters.
    void setFontSize(int points);
    void hideRecordMarker();
    /// For more columns than a screen holds: a scroll bar brings the others into sight.
    void scrollSideways();
    /// Keeps the cursor out of the first column.
    void skipFirstColumn();
    /// For a row whose other fields follow the grid: Tab goes on to them, and only Enter to the next row.
    void keepTabInRow();
    /// Runs when another row becomes current, and for the first one.
    void onCurrent(Action action) { onCurrent_ = std::move(action); }

    /// The listed rows in the order shown.
    RowIds rows();
    int count();
    /// `noRow` in an empty grid. When the current row goes, the one that takes its place becomes current.
    RowId current();
    void setCurrent(RowId id);
    /// Makes a row just added current, and puts the cursor into its first cell.
    void goToNew(RowId id);
    /// The current row's place in the order shown, from 0; -1 in an empty grid.
    int position();
    /// A position beyond the ends means the first or the last row.
    void setPosition(int position);

    /// Makes each click on a sortable heading take its direction from the flag and then invert it.
    /// Otherwise all clicks sort ascending.
    void alternateSorting(bool* ascending) { nextAscending_ = ascending; }
    /// Back to the stored order. Like all sorting, it makes the first row current.
    void unsort();

    /// The actions of the usual buttons; they leave the focus in the grid. A copy is appended and made
    /// current.
    void copyCurrent();
    /// Asks first; true if the row was deleted.
    bool deleteCurrent(const QString& question = "Удалить запись?");

protected:
    ColumnRules& addRules(const QString& heading);
    ColumnRules& addStored(const QString& heading, const Column& column);
    void sortByKey(std::function<QVariant(RowId)> key, bool ascending);
    bool findFrom(int position, const std::function<bool(RowId)>& matches);

private:
    friend class GridView;

    void prepare() override;
    void show(const QVariant&) override;
    void setEditable(bool) override {}
    void storeInput() override;

    void catchUp();
    void announceCurrent();

    // What the user does in the view.
    bool canEdit(RowId id, const ColumnRules& column) const;
    void rowChosen(RowId id);
    void cellEntered(RowId id, const ColumnRules& column, const QVariant& value);
    void cellClicked(RowId id, const ColumnRules& column);
    void headingClicked(int column);
    /// For the error log.
    QString cellName(RowId id, const ColumnRules& column) const;

    TableBase& table_;
    GridColumns columns_;
    GridView& view_;
    GridModel& model_;
    std::function<RowIds()> source_;
    std::function<QVariant(RowId)> sortKey_;
    bool ascending_ = true;
    bool* nextAscending_ = nullptr;
    Action onCurrent_;

    RowIds unsorted_;
    std::optional<quint64> revision_; ///< of the table when the list was made
    RowId current_ = noRow;
    RowId announced_ = noRow;
    int position_ = -1;
};

} // namespace tiz
