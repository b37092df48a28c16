#pragma once

#include "platform/tables/table.h"

#include <QVariant>

#include <type_traits>
#include <vector>

namespace tiz::diagram {

/// The undoable edits of one opening of a diagram editor, over any tables.
///
/// An operation opens a step and then makes its changes through the journal. Rows are addressed by id and
/// deleting only marks them, so the tables must not be packed or refilled unless the journal is cleared.
class UndoJournal {
public:
    /// Begins the step of a new operation and discards the steps that were undone.
    void openStep();

    template <class Row>
    RowId add(Table<Row>& table, const Row& row) {
        const RowId id = table.append(row);
        UNREDO({Change::Added, &table, id});
        return id;
    }

    /// Marks a row deleted; does nothing for one that is marked already.
    void remove(TableBase& table, RowId id);

    /// Enters nothing when the row holds the value already: such an edit has nothing to undo.
    template <class Row, class Value, class Owner>
    void set(Table<Row>& table, RowId id, Value Owner::*member, std::type_identity_t<Value> value) {
        if (table[id].*member == value)
            return;
        const Column& column = columnOf<Row>(member);
        const QVariant before = table.value(id, column);
        table.edit(id).*member = value;
        UNREDO({Change::Edited, &table, id, &column, before, table.value(id, column)});
    }

    bool canUndo() const;
    bool canRedo() const;
    /// Plays the last step in effect backwards, when there is one.
    void UNDO_GR();
    /// Plays the first undone step forwards, when there is one.
    void REDO_GR();
    void clear();

    /// The rows of the table that any step, undone or not, would change.
    RowIds rowsOf(const TableBase& table) const;
    /// Whether undoing or redoing any step would put this value into the column.
    bool writes(const Column& column, const QVariant& value) const;

private:
    struct Change {
        enum Kind { Edited, Added, Removed };

        void apply(bool forwards) const;

        Kind kind;
        TableBase* table;
        RowId row;
        const Column* column = nullptr;
        QVariant before = {};
        QVariant after = {};
    };
    using Step = std::vector<Change>;

    /// Enters a change into the open step.
    void UNREDO(Change change);
    bool hasChangesFrom(std::size_t step) const;

    std::vector<Step> grafmemo_; ///< all steps, the undone ones last; a step may be empty
    std::size_t reg_wm_ = 0;     ///< the number of steps in effect
};

} // namespace tiz::diagram
