/*
 * Builds three small windows over register tables: district names, the node ranges of districts,
 * and static load characteristics. Each constructor binds a grid to a table of the context, and
 * the button actions work on that grid or table later, so the context must outlive the forms. Only
 * the ranges have an effect beyond their own table, when they are applied to nodes and branches.
 */
#include "tizoc/core/forms/register_forms.h"

#include "platform/ui/shell.h"
#include "tizoc/core/forms/colours.h"
#include "tizoc/core/forms/grid_parts.h"
#include "tizoc/core/nodes.h"

namespace tiz::tizoc {

DistrictsForm::DistrictsForm(Shell& shell, Context& context) : Form(shell, "Названия районов", OnTop) {
    RegisterTable& name_r = context.tables.name_r;
    // `name_r` is a reference to the context's table, so capturing it by reference remains valid
    // after the constructor returns.
    const auto chooseColour = [&shell, &name_r](RowId district) {
        // The dialog starts from the district's present colour. Without a choice the result is
        // empty and the row is not touched.
        if (const auto chosen = shell.chooseColour(colourOf(name_r[district].r_clr)))
            name_r.edit(district).r_clr = colourNumber(*chosen);
    };
    Grid<RegisterRow>& districts = grid(name_r);
    // The number is read-only and the window has no buttons to add or delete rows, so it changes
    // the properties of districts but not their set.
    districts.column("Район", &RegisterRow::n_raion).width(5).readOnly();
    districts.column("Название", &RegisterRow::nam_r).width(32);
    districts.column("Печать", &RegisterRow::sum_r).tip("Печать района при вариантных расчетах");
    districts.buttons("Цвет", "...", chooseColour).width(8).background([](const RegisterRow& row) {
        return colourOf(row.r_clr);
    });
    districts.setVisibleRows(16);
    setContent(districts);
}

DistrictRangesForm::DistrictRangesForm(Shell& shell, Context& context)
    : Form(shell, "Граничные узлы районов", OnTop), raion_(context.tables.raion) {
    Grid<DistrictRange>& ranges = grid(raion_);
    districtColumn(ranges, "Район", &DistrictRange::n_raion);
    ranges.column("Начальный узел", &DistrictRange::n_top);
    ranges.column("Конечный узел", &DistrictRange::n_end);
    // Edited ranges reach the nodes and branches only through the apply button; closing the window
    // just packs the range table.
    setContent(column({
        ranges,
        row({
            button("Добавить", [&ranges] { ranges.append({}); }).tip("Добавить новую запись"),
            button("Удалить", [&ranges] { ranges.deleteCurrent(); }).tip("Удалить текущую запись"),
            stretch(),
            button("Применить", [&context] { applyDistrictRanges(context.tables); })
                .tip("Внести номера районов в информацию по узлам и ветвям"),
        }),
    }));
}

CharacteristicsForm::CharacteristicsForm(Shell& shell, Context& context)
    : Form(shell, "Cтатические характеристики нагрузки", OnTop) {
    Grid<LoadCharacteristic>& list = grid(context.tables.stat_xar);
    list.column("Номер", &LoadCharacteristic::nom_xar).width(5);
    // These columns are bound by field name instead of member pointer: heading "A0" shows field
    // "a0". The compiler does not check such names, so a heading must match its field apart from
    // case.
    for (const QString coefficient : {"A0", "A1", "A2", "B0", "B1", "B2"})
        list.column(coefficient, coefficient.toLower()).width(8);
    setContent(column({
        list,
        row({
            button("Добавить", [&list] { list.append({}); }),
            button("Копировать", [&list] { list.copyCurrent(); }),
            button("Удалить", [&list] { list.deleteCurrent(); }),
            stretch(),
        }),
    }));
}

} // namespace tiz::tizoc
