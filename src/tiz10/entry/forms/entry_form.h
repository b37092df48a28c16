#pragma once

#include "platform/ui/form.h"
#include "platform/ui/row_ref.h"
#include "tiz10/core/object_path.h"

namespace tiz::tiz10 {

struct Context;

/// A form on one object of the hierarchy. It stays with that object, whichever becomes the current one.
class EntryForm : public Form {
public:
    const ObjectPath& path() const { return path_; }

protected:
    EntryForm(Shell& shell, Context& context, const ObjectPath& path, const QString& title, int traits = 0);

    /// The row of the object, or of its ancestor, in the table of that level.
    template <class Row>
    RowRef<Row> rowAt(Table<Row>& table, Level level) const {
        return {table, table.find(keyAt(path_.key, level))};
    }

    /// A read-only box for the lines of a caption path.
    Control& pathBox(const QString& text);
    /// Makes the object the current one, and opens the window or runs the command that works on it.
    void openFor(const ObjectPath& object, const QString& name);
    /// The action that applies a command to the form's object.
    Action forObject(void (*command)(Context&, const KeyChain&));
    /// Shows the messages for a moment.
    void announce(const QStringList& messages) const;

    Context& context_;

private:
    ObjectPath path_;
};

/// The colour rule of a field whose value is in doubt while the condition holds.
std::function<QColor()> redWhen(Condition doubtful);

/// The same for the cells of a grid's column.
template <class Row>
std::function<QColor(const Row&)> redWhere(std::function<bool(const Row&)> doubtful) {
    return [doubtful](const Row& row) { return doubtful(row) ? QColor(Qt::red) : QColor(); };
}

} // namespace tiz::tiz10
