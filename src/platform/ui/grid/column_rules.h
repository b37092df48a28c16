#pragma once

#include "platform/tables/row_id.h"
#include "platform/ui/control.h"
#include "platform/ui/mask.h"

#include <deque>

namespace tiz {

/// All that is declared about one column of a grid. GridColumn fills it in and explains the members.
struct ColumnRules {
    template <class T>
    using PerRow = std::function<T(RowId)>;

    QString name;
    std::function<QString()> heading;
    QString tip;
    QString statusTip;
    int width = 0;

    PerRow<QVariant> get;
    std::function<void(RowId, const QVariant&)> set;
    QVariant sample;
    PerRow<Mask> mask;
    std::function<bool(const QVariant&)> accepts;
    QString complaint;

    enum class Kind { Typed, CheckBox, List, FreeList, Button } kind = Kind::Typed;
    Choices choices;
    int visibleItems = 0; ///< of an open list; 0 leaves it to the toolkit

    Condition visible;
    PerRow<bool> readOnly;
    PerRow<bool> blank;
    PerRow<bool> italic;
    PerRow<QColor> colour;
    PerRow<QColor> background;

    bool sortable = false;
    Action onHeadingClick;
    PerRow<void> onClick;
    PerRow<void> onChange;

    bool isList() const { return kind == Kind::List || kind == Kind::FreeList; }
    /// Whether a list cell holds the position of its entry and not the text.
    bool holdsPosition() const { return kind == Kind::List && !isText(sample); }
    Mask maskOf(RowId id) const { return mask ? mask(id) : Mask(); }
};

using GridColumns = std::deque<ColumnRules>;

} // namespace tiz
