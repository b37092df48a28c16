#include "platform/ui/grid/grid_base.h"

#include "platform/base/code_page.h"
#include "platform/base/user.h"
#include "platform/tables/table_base.h"
#include "platform/ui/form.h"
#include "platform/ui/grid/grid_model.h"
#include "platform/ui/grid/grid_view.h"

#include <QHeaderView>

#include <algorithm>

namespace tiz {
namespace {

using KeyOf = std::function<QVariant(RowId)>;

/// A row's place in a sorted grid: by number, or by text in the order of its code page.
struct SortKey {
    explicit SortKey(const QVariant& value) {
        if (isNumber(value) || isFlag(value))
            number = value.toDouble();
        else
            text = value.toString();
    }

    bool precedes(const SortKey& other, bool ascending) const {
        const SortKey& less = ascending ? *this : other;
        const SortKey& greater = ascending ? other : *this;
        return less.number != greater.number ? less.number < greater.number
                                             : sortsBefore(less.text, greater.text);
    }

    double number = 0;
    QString text;
};

/// Rows with equal keys keep their order.
RowIds sorted(const RowIds& ids, const KeyOf& keyOf, bool ascending) {
    using Keyed = std::pair<SortKey, RowId>;
    std::vector<Keyed> keyed;
    keyed.reserve(ids.size());
    for (const RowId id : ids)
        keyed.emplace_back(keyOf(id), id);
    std::ranges::stable_sort(
        keyed, [&](const Keyed& a, const Keyed& b) { return a.first.precedes(b.first, ascending); });
    RowIds order(ids.size());
    std::ranges::transform(keyed, order.begin(), &Keyed::second);
    return order;
}

/// Far cheaper than sorting, and most edits leave the order as it is.
bool isSorted(const RowIds& ids, const KeyOf& keyOf, bool ascending) {
    std::optional<SortKey> previous;
    return std::ranges::none_of(ids, [&](RowId id) {
        SortKey key(keyOf(id));
        const bool misplaced = previous && key.precedes(*previous, ascending);
        previous = std::move(key);
        return misplaced;
    });
}

} // namespace

GridBase::GridBase(Form& form, TableBase& table)
    : Control(form, new GridView), table_(table), view_(static_cast<GridView&>(widget())),
      model_(*new GridModel(table, columns_, &view_)) {
    view_.attach(*this, model_);
    named(table.name());
}

void GridBase::showRows(std::function<RowIds()> source) {
    source_ = std::move(source);
    revision_.reset();
}

void GridBase::setVisibleRows(int count) {
    view_.setVisibleRows(count);
}

void GridBase::setFontSize(int points) {
    view_.setFontSize(points);
}

void GridBase::hideRecordMarker() {
    view_.verticalHeader()->hide();
}

void GridBase::scrollSideways() {
    view_.scrollSideways();
}

void GridBase::skipFirstColumn() {
    view_.skipFirstColumn();
}

void GridBase::keepTabInRow() {
    view_.keepTabInRow();
}

ColumnRules& GridBase::addRules(const QString& heading) {
    ColumnRules& rules = columns_.emplace_back();
    rules.heading = [heading] { return heading; };
    return rules;
}

ColumnRules& GridBase::addStored(const QString& heading, const Column& column) {
    ColumnRules& rules = addRules(heading);
    rules.name = column.name;
    rules.get = [this, &column](RowId id) { return table_.value(id, column); };
    rules.set = [this, &column](RowId id, const QVariant& value) { table_.setValue(id, column, value); };
    rules.sample = column.get(table_.type().blank);
    rules.mask = [width = column.width](RowId) { return Mask(width); };
    if (isFlag(rules.sample))
        rules.kind = ColumnRules::Kind::CheckBox;
    return rules;
}

void GridBase::catchUp() {
    const bool tableChanged = revision_ != table_.revision();
    if (!tableChanged && !source_)
        return;
    RowIds listed = source_ ? source_() : table_.ids();
    if (source_)
        std::erase_if(listed, [this](RowId id) { return !table_.isLive(id); });
    const bool sameRows = revision_ && listed == unsorted_;
    if (sameRows && (!tableChanged || !sortKey_ || isSorted(model_.rows(), sortKey_, ascending_))) {
        revision_ = table_.revision();
        return;
    }
    unsorted_ = listed;
    if (sortKey_)
        listed = sorted(listed, sortKey_, ascending_);
    // An entry that takes its own row off the list leaves the cursor in its place.
    const bool sameList =
        revision_ && tableChanged && !listed.empty() && std::ranges::count(model_.rows(), listed.front()) > 0;
    revision_ = table_.revision();

    if (const auto kept = std::ranges::find(listed, current_); kept != listed.end())
        position_ = int(kept - listed.begin());
    else if (table_.isLive(current_) && !sameList) // the grid lists other rows now
        position_ = 0;
    position_ = std::min(std::max(position_, 0), int(listed.size()) - 1);
    current_ = listed.empty() ? noRow : listed[position_];
    view_.setRows(std::move(listed), position_);
}

RowIds GridBase::rows() {
    catchUp();
    return model_.rows();
}

int GridBase::count() {
    catchUp();
    return model_.rowCount();
}

RowId GridBase::current() {
    if (revision_ != table_.revision())
        catchUp();
    return current_;
}

int GridBase::position() {
    catchUp();
    return position_;
}

void GridBase::setCurrent(RowId id) {
    findFrom(0, [id](RowId listed) { return listed == id; });
}

void GridBase::setPosition(int position) {
    if (count() == 0)
        return;
    position_ = std::clamp(position, 0, model_.rowCount() - 1);
    current_ = model_.rows()[position_];
    view_.showCurrent(position_);
    announceCurrent();
}

bool GridBase::findFrom(int position, const std::function<bool(RowId)>& matches) {
    for (const int end = count(); position < end; ++position) {
        if (matches(model_.rows()[position])) {
            setPosition(position);
            return true;
        }
    }
    return false;
}

void GridBase::announceCurrent() {
    if (onCurrent_ && std::exchange(announced_, current_) != current_)
        onCurrent_();
}

void GridBase::sortByKey(std::function<QVariant(RowId)> key, bool ascending) {
    sortKey_ = std::move(key);
    ascending_ = ascending;
    revision_.reset();
    current_ = noRow;
    position_ = 0;
    view_.horizontalHeader()->setSortIndicatorShown(false);
}

void GridBase::unsort() {
    sortByKey({}, true);
}

void GridBase::goToNew(RowId id) {
    setCurrent(id);
    view_.goToFirstColumn();
    focus();
}

void GridBase::copyCurrent() {
    if (current() != noRow)
        goToNew(table_.appendRaw(table_.rawRow(current_)));
}

bool GridBase::deleteCurrent(const QString& question) {
    const RowId doomed = current();
    const bool agreed = doomed != noRow && form().user().agrees({question});
    if (agreed)
        table_.remove(doomed);
    focus();
    return agreed;
}

void GridBase::prepare() {
    catchUp();
    announceCurrent();
}

void GridBase::show(const QVariant&) {
    catchUp();
    view_.refresh();
}

void GridBase::storeInput() {
    view_.finishEditing();
}

bool GridBase::canEdit(RowId id, const ColumnRules& column) const {
    return column.set && table_.isLive(id) && !isReadOnly() && !(column.readOnly && column.readOnly(id));
}

void GridBase::rowChosen(RowId id) {
    form().act([&] { setCurrent(id); });
}

void GridBase::cellEntered(RowId id, const ColumnRules& column, const QVariant& value) {
    form().act(
        [&] {
            if (!value.isValid() || !canEdit(id, column))
                return;
            if (column.accepts && !column.accepts(value)) {
                if (!column.complaint.isEmpty())
                    form().user().notice(column.complaint);
                return;
            }
            column.set(id, value);
            if (column.onChange)
                column.onChange(id);
            changed();
        },
        cellName(id, column));
}

QString GridBase::cellName(RowId id, const ColumnRules& column) const {
    const QString heading = QString("столбец «%1»").arg(column.heading().simplified());
    if (table_.name().isEmpty()) // a list of values that are in no table
        return heading;
    return heading + QString(" таблицы %1, запись %2").arg(table_.name()).arg(id);
}

void GridBase::cellClicked(RowId id, const ColumnRules& column) {
    const bool greyed = column.kind == ColumnRules::Kind::Button && column.readOnly && column.readOnly(id);
    if (column.onClick && !greyed)
        form().act([&] { column.onClick(id); }, cellName(id, column));
}

void GridBase::headingClicked(int index) {
    const ColumnRules& column = columns_[index];
    form().act([&] {
        if (column.sortable) {
            sortByKey(column.get, !nextAscending_ || std::exchange(*nextAscending_, !*nextAscending_));
            view_.showSortedBy(index, ascending_);
            setPosition(0);
        }
        if (column.onHeadingClick)
            column.onHeadingClick();
    });
}

} // namespace tiz
