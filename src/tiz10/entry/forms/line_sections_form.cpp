/*
 * Edits the sections of the current 0.4 kV line in the buffer scheme_, adding wires and phase
 * loads to what SectionsForm provides. The constructor adds the columns and then calls arrange()
 * for the layout. Marks are checked on opening, visited through marks_ as the user moves, and the
 * buffer goes to rvs04 on closing.
 */
#include "tiz10/entry/forms/line_sections_form.h"

#include "tiz10/calc/scheme/write_back.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/new_sections.h"

namespace tiz::tiz10 {

LineSectionsForm::LineSectionsForm(Shell& shell, Context& context)
    : SectionsForm(shell, context, "Информация об участках линии", Modal, starterLineSections()),
      marks_(context) {
    list_.column("Комментарий", &Section::name).sortable().width(30);
    addNodeColumns();
    list_.column("Элемент", &Section::kodel).readOnly();
    // The key holds the line's own number one place below its level number. The row is made once,
    // and both adding buttons keep their own copy of it.
    const LineSection added = newLineSection(path().key.value(static_cast<int>(Level::Line) - 1));
    arrange({.caption = path().pnamefd04(),
             .details = details(),
             .note = "Список выводимых марок проводов и его размер вы можете задать в справочнике проводов",
             .rowButtons = {addButton(added), button("Вставить", [this, added] { insert(added); }),
                            copyButton(), deleteButton(0)},
             .workbook = window::lineSectionsWorkbook});
}

Items LineSectionsForm::details() {
    // Phase and neutral wires are chosen from the same list of marks; p_katl sets how many entries
    // show at once.
    const auto mark = [this](Binding wire) -> Control& {
        return dropDown(marks_.wires(), wire).visibleItems(context_.preferences.p_katl);
    };
    return {
        fields({{"Длина линии, м ", field(section_(&Section::dl), Mask::notNegative())},
                {"Марка фазного провода", mark(section_(&Section::kodel))},
                {"Марка нулевого провода", mark(section_(&Section::kodel0))}}),
        group("Нагрузка по фазам А - В - С", {row({field(section_(&Section::nagra), Mask::notNegative()),
                                                   field(section_(&Section::nagrb), Mask::notNegative()),
                                                   field(section_(&Section::nagrc), Mask::notNegative())})}),
        group("Вид задания нагрузки",
              {radioRow({"Энергия, кВт·ч", "Весовой коэффициент"}, section_(&Section::tip_nagr))}),
        checkBox("Отключенa", section_(&Section::podkt))};
}

void LineSectionsForm::onOpen() {
    // The check comes before the base opening, which visits the current section and may change its
    // marks.
    if (marks_.anyBlocked(scheme_.tmplin))
        warnOfMarks("Часть используемых марок проводов в справочнике не найдена или заблокирована.");
    SectionsForm::onOpen();
}

void LineSectionsForm::onClose() {
    // The base closes the node list first, so that the nodes can no longer be edited when the
    // buffer is written back.
    SectionsForm::onClose();
    rvs04(context_, scheme_);
}

} // namespace tiz::tiz10
