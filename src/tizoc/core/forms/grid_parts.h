#pragma once

#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"

namespace tiz::tizoc {

// What the windows with a grid over nodes or branches have in common.

/// A grid that sorts in the direction shared by all grids of the program.
template <class Row>
Grid<Row>& sortableGrid(Form& form, Context& context, Table<Row>& table) {
    Grid<Row>& grid = form.grid(table);
    grid.alternateSorting(&context.browsing.p_indx);
    return grid;
}

inline constexpr const char* wrongDistrict = "Номер района должен быть от 0 до 999";

/// A field that takes only district numbers.
Control& districtField(Form& form, const Binding& district);

/// A column that takes only district numbers.
template <class Row>
GridColumn<Row> districtColumn(Grid<Row>& grid, const QString& heading, int Row::*district) {
    return grid.column(heading, district)
        .width(4)
        .valid([](int n_r) { return isValidDistrict(n_r); }, wrongDistrict);
}

/// The tint of a cell that holds something unusual; no colour when it does not.
QColor highlight(bool unusual);

/// The colour of a node's number, which tells its type.
QColor colourOfType(const Node& node);

/// The warning that shows while the scheme is locked.
Control&
lockWarning(Form& form, const Context& context,
            const QString& text = "Для изменения данных снимите запрет изменения схемы в общей информации");

/// A button that changes the scheme, and so is unavailable while that is locked.
Control& schemeButton(Form& form, const Context& context, const QString& caption, Action action);

} // namespace tiz::tizoc
