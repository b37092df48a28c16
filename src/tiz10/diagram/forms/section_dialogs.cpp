/*
 * Builds the dialogs that edit one section of the open diagram. The controls are bound through
 * section_ to columns of the working table tmplin, so what is typed goes to that row and not to a
 * copy held by the dialog. The shared base class supplies the row of end numbers and the row of
 * buttons, and each constructor places them around its own fields. Saving runs a step given by the
 * dialog, closes it and refreshes the diagram. For a feeder, showing and editing both pass the row
 * through settleShownSection; for a 0.4 kV line, showing and saving both remember the phase wire's
 * mark.
 */
#include "tiz10/diagram/forms/section_dialogs.h"

#include "tiz10/core/context.h"
#include "tiz10/diagram/scheme_diagram.h"
#include "tiz10/diagram/shown_section.h"
#include "tiz10/entry/forms/numbering.h"
#include "tiz10/entry/offered_marks.h"
#include "tiz10/entry/sections_report.h"

#include <algorithm>

namespace tiz::tiz10 {

// The bindings are moved into plain displays: the notes in both dialogs send the user to the
// node's window to change these numbers.
Control& SectionDialog::ends(Binding start, Binding end) {
    return row({"Номер начала участка", display(std::move(start), "9999"), "Номер конца участка",
                display(std::move(end), "9999"), stretch()});
}

// The parallel copy and the deletion ask shownRow() when pressed instead of capturing an id, so
// they act on whatever row the dialog shows at that moment.
Control& SectionDialog::buttons(Action beforeSaving, Condition isLine) {
    const auto save = [this, beforeSaving = std::move(beforeSaving)] {
        // Comes before close() because the callers' steps reach their row through shownRow(),
        // which needs the dialog to be showing one. The refresh comes last, so that the scene is
        // rebuilt with the step's result.
        beforeSaving();
        close();
        shownDiagram<SchemeDiagram>().refresh();
    };
    return row({
        stretch(),
        button("Cохранить изменения", save).tip("Сохранить изменения и закрыть окно"),
        editorButton("Добавить параллельную ветвь",
                     [this] { return shownDiagram<SchemeDiagram>().addParallel(shownRow()); })
            .tip("Добавить ветвь")
            .visibleWhen(std::move(isLine)),
        editorButton("Удалить ветвь",
                     [this] { return shownDiagram<SchemeDiagram>().deleteSection(shownRow()); })
            .tip("Удалить ветвь вместе с конечным узлом"),
    });
}

// The diagram must hold a feeder here, since feeder() is used unchecked. section_ gets a callback
// and not a fixed id, so its bindings follow the shown row. pgraphic_ is read once: a change of
// the centre's tip_graph reaches this dialog only when it is constructed again.
FeederSectionDialog::FeederSectionDialog(Shell& shell, const std::shared_ptr<SchemeDiagram>& diagram,
                                         RowId section)
    : SectionDialog(shell, "Ввод и редактирование данных о ветвях", diagram, diagram->feeder()->tmplin,
                    section),
      section_(diagram->feeder()->tmplin, [this] { return shownRow(); }),
      pgraphic_(diagram->feeder()->centre().tip_graph) {
    // The save step clears err_name, the flag that makes the feeder scene draw a transformer as
    // UnknownMark and a line with unknownCrossSection.
    setContent(column({
        ends(section_(&FeederSection::nyzln), section_(&FeederSection::nyzlk)),
        field(section_(&FeederSection::name)).placeholder("Название участка"),
        markAndState(),
        // A line's dialog keeps the room of a transformer's parts, so that picking the other kind of section
        // changes neither its size nor its place.
        row({load(), individualSettings()}).visibleWhen([this] { return !isLine(); }).keepPlace(),
        note("1. Вы можете изменить номера участков в окне информации  об узле. "),
        note(
            "2. Списки выводимых марок проводов и трансформаторов а также их размеры вы можете задать в соответствующих справочниках"),
        buttons([this] { section_.edit().err_name = false; }, [this] { return isLine(); }),
    }));
}

// Lines and transformers share the column kodel, so two rows named "Марка" are bound to it, each
// with its own catalogue list. The opposite conditions line and transformer leave one of them
// visible.
Control& FeederSectionDialog::markAndState() {
    Context& context = shownDiagram<SchemeDiagram>().context();
    // Read once and captured by value, so both lists of marks are built for the voltage the centre
    // had when the dialog was made.
    const double unom = shownDiagram<SchemeDiagram>().feeder()->centre().unom;
    const Condition line = [this] { return isLine(); };
    const Condition transformer = [this] { return !isLine(); };
    const Binding mark = section_(&FeederSection::kodel);
    Control& parameters = fields({
        {"Марка", comboBox([&context, unom] { return FeederMarks(context, unom).wires(); }, mark)
                      .visibleItems(context.preferences.p_katl)
                      .visibleWhen(line)},
        {"Длина, км ", field(section_(&FeederSection::dl), Mask::notNegative()).visibleWhen(line)},
        {"Марка", comboBox([&context, unom] { return FeederMarks(context, unom).transformers(); }, mark)
                      .visibleItems(context.preferences.p_katt)
                      .visibleWhen(transformer)},
        {"Рабочее ответвление",
         dropDown(tapNames(), section_(&FeederSection::n_otv)).visibleWhen(transformer)},
    });
    // Of a transformer that is off on both sides, one tick must stay within reach.
    Control& state = group(
        "Состояние", {
                         checkBox("Отключена", section_(&FeederSection::podkt)).visibleWhen(line),
                         checkBox("Отключен по ВН", section_(&FeederSection::podkt)).visibleWhen([this] {
                             // With neither side off, both ticks show. With podkt alone set, this
                             // one shows; with podkn alone set, the other. With both set this one
                             // shows, and clearing it hides it and brings up the tick for podkn,
                             // so the transformer can be switched on again in two steps.
                             return !isLine() && (section_->podkt || !section_->podkn);
                         }),
                         checkBox("Отключен по НН", section_(&FeederSection::podkn))
                             .visibleWhen([this] { return !isLine() && !section_->podkt; })
                             .keepPlace(),
                         checkBox("на балансе потребителя", section_(&FeederSection::kbal)),
                     });
    return row({parameters, stretch(), state});
}

// Energy and load factor are stored in the same column nagr. Two fields are bound to it under
// different captions, and tip_nagr decides which one is visible; for the proportional kind neither
// is.
Control& FeederSectionDialog::load() {
    const Binding kind = section_(&FeederSection::tip_nagr);
    // Makes a condition that reads tip_nagr afresh whenever it is evaluated, so the fields follow
    // the radio buttons.
    const auto givenAs = [this](int code) { return [this, code] { return section_->tip_nagr == code; }; };
    // A number entered as energy stays in nagr when the kind changes. Picking the load factor
    // turns 250 into 1, while 0.7 stays 0.7.
    const auto limitLoadFactor = [this] { section_.edit().nagr = std::min(section_->nagr, 1.0); };
    Control& kinds = column({
        radio("Энергия", kind, LoadKind::Energy),
        radio("Коэффициент загрузки", kind, LoadKind::LoadFactor).onChange(limitLoadFactor),
        radio("Пропорциональное распредел.", kind, LoadKind::Proportional),
    });
    // Whatever the kind, the group keeps its size, and so the dialog its place.
    Control& values = column({
        fields({
            {"Энергия, тыс.кВт·ч", field(section_(&FeederSection::nagr), Mask::notNegative())
                                       .visibleWhen(givenAs(LoadKind::Energy))
                                       .keepPlace()},
            {"Коэффициент загрузки,о.е.", field(section_(&FeederSection::nagr), Mask::notNegative())
                                              .visibleWhen(givenAs(LoadKind::LoadFactor))
                                              .keepPlace()},
        }),
        checkBox("Учет на стороне ВН", section_(&FeederSection::uchet_top))
            .visibleWhen(givenAs(LoadKind::Energy))
            .keepPlace(),
    });
    // The values beside the kinds keep the dialog low enough for a screen at 125 % scaling.
    return group("Вид задания нагрузки", {row({kinds, values})});
}

// The tick ind_graf opens one of two fields, depending on pgraphic_: the fill factor up to
// GraphMode::FillFactor, the number of a typical graph beyond it. Without the tick both are
// hidden.
Control& FeederSectionDialog::individualSettings() {
    Control& graph = field(section_(&FeederSection::tip_graf), graphNumber()).visibleWhen([this] {
        return section_->ind_graf && !hasOwnFillFactor();
    });
    // Shares hasOwnFillFactor() with the graph's condition, which negates it, so the two fields
    // can never be visible together.
    Control& fillFactor =
        field(section_(&FeederSection::k_zapol), Mask::notNegative("9.99")).visibleWhen([this] {
            return hasOwnFillFactor();
        });
    // The centre's way of giving graphs decides which of the two the tick can show; room is kept for it.
    (pgraphic_ <= GraphMode::FillFactor ? fillFactor : graph).keepPlace();
    // The tangent's field keeps its room while hidden, so ticking ind_tg does not move the rows
    // below it.
    return fields({
        {checkBox("Индивидуальный tgФ", section_(&FeederSection::ind_tg)),
         field(section_(&FeederSection::tg_tp)).visibleWhen([this] { return section_->ind_tg; }).keepPlace()},
        {checkBox("Индивидуальный график", section_(&FeederSection::ind_graf))},
        {"Номер типового графика", graph},
        {"Коэф-т заполнения графика ", fillFactor},
    });
}

// Also runs when the dialog is shown, because onShow() forwards here; a row is therefore settled
// before the user has changed anything. The existence check comes first because edit() needs a row
// to write to, and the shown section can be deleted from this very dialog.
void FeederSectionDialog::onEdit() {
    if (section_.exists())
        settleShownSection(shownDiagram<SchemeDiagram>().context(), section_.edit(), pgraphic_);
}

// The diagram must hold a 0.4 kV line, since line() is used unchecked. The save step calls
// onShow() to remember a mark changed in the dialog, and the constant true condition offers the
// parallel copy for any section, as no transformers occur here.
LineSectionDialog::LineSectionDialog(Shell& shell, const std::shared_ptr<SchemeDiagram>& diagram,
                                     RowId section)
    : SectionDialog(shell, "Ввод и редактирование данных о линиях", diagram, diagram->line()->tmplin,
                    section),
      section_(diagram->line()->tmplin, [this] { return shownRow(); }) {
    Context& context = diagram->context();
    // Takes the column as a member pointer, so that the phase and the neutral wire get the same
    // list of marks and the same list length and differ only in where the choice is stored.
    const auto wire = [&](QString LineSection::*mark) -> Control& {
        return comboBox([&context] { return LineMarks(context).wires(); }, section_(mark))
            .visibleItems(context.preferences.p_katl);
    };
    setContent(column({
        ends(section_(&LineSection::nyzln), section_(&LineSection::nyzlk)),
        field(section_(&LineSection::name)).placeholder("Название участка"),
        fields({
            {"Длина, м", field(section_(&LineSection::dl), Mask::notNegative()),
             checkBox("Отключенa", section_(&LineSection::podkt))},
            {"Марка фазного провода", wire(&LineSection::kodel)},
            {"Марка нулевого провода", wire(&LineSection::kodel0)},
        }),
        row({"Нагрузка по фазам А - В - С", field(section_(&LineSection::nagra), Mask::notNegative()),
             field(section_(&LineSection::nagrb), Mask::notNegative()),
             field(section_(&LineSection::nagrc), Mask::notNegative()), stretch()}),
        row({group("Вид задания нагрузки", {radioColumn({"Энергия, кВт·ч", "Весовой коэффициент"},
                                                        section_(&LineSection::tip_nagr))}),
             group("Расположение линии", {radioColumn({"Углом вниз", "Углом вверх", "По диагонали"},
                                                      section_(&LineSection::line_pol))})}),
        note("Вы можете изменить номера участков в окне информации  об узле. "),
        note("Список выводимых марок проводов и его размер вы можете задать в справочнике проводов"),
        buttons([this] { onShow(); }, [] { return true; }),
    }));
}

// OpenLine::newLine() gives this mark to both the phase and the neutral wire, and
// OpenFeeder::newLine() reads the same preference, so a choice made here also carries over to
// feeder lines. A row must be shown, as section_ is read without a check.
void LineSectionDialog::onShow() {
    shownDiagram<SchemeDiagram>().context().preferences.pmarkp = section_->kodel;
}

} // namespace tiz::tiz10
