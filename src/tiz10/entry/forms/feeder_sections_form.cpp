/*
 * Edits the lines and transformers of a feeder in one list, beside a details box whose controls
 * follow the kind of the current section. The base form supplies the list and the scheme, and this
 * class adds the columns, fields, buttons and the handling of marks. Opening checks the marks of
 * the whole scheme, visiting a section handles its mark and settles its load kind, and closing
 * runs rvs10 on the scheme unless the user chose to discard.
 */
#include "tiz10/entry/forms/feeder_sections_form.h"

#include "tiz10/calc/scheme/write_back.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/forms/numbering.h"
#include "tiz10/entry/new_sections.h"
#include "tiz10/entry/section_rules.h"
#include "tiz10/entry/sections_report.h"

namespace tiz::tiz10 {
namespace {

QString loadCaption(const FeederSection& section) {
    // The caption is empty under the same condition that hides the entry field. A given load that
    // is not energy is taken to be a load factor.
    if (!section.hasGivenLoad())
        return {};
    return section.tip_nagr == LoadKind::Energy ? "Энергия, тыс.кВт·ч" : "Коэффициент загрузки,о.е.";
}

} // namespace

FeederSectionsForm::FeederSectionsForm(Shell& shell, Context& context)
    : SectionsForm(shell, context, "Информация об участках фидера", 0, starterFeederSections()),
      centre_(rowAt(context.tables.zentr, Level::Centre)), marks_(context, centre_->unom) {
    list_.column("Комментарий-1", &Section::name).sortable().width(20);
    list_.column("Комментарий-2", &Section::name1).sortable().width(20);
    addNodeColumns();
    list_.column("Элемент", &Section::kodel)
        .readOnly()
        .sortable()
        .colour(redWhere<Section>(&Section::err_name));
    const Action discard = [this] {
        // Set before close(), because onClose() reads the flag to decide whether rvs10 runs.
        discard_ = true;
        close();
    };
    arrange({.caption = path().pnamefd(),
             .details = details(),
             .note =
                 "Список выводимых марок трансформаторов и проводов, а также его размер вы можете задать в "
                 "соответствующих справочниках. Заблокированные элементы вводиться не будут.",
             .rowButtons = rowButtons(),
             .workbook = window::feederSectionsWorkbook,
             .lastButton = button("Выход без сохранения", discard)});
}

Items FeederSectionsForm::details() {
    const Condition isTransformer = [this] { return section_->isTransformer(); };
    return {row({radioRow({"Линия", "Трансформатор"}, section_(&Section::tip_el)), stretch(),
                 checkBox("На балансе потребителя", section_(&Section::kbal))}),
            row({markField(), lineFields().keepPlace().visibleWhen(std::not_fn(isTransformer))}),
            column({transformerLoad(), transformerFields()}).keepPlace().visibleWhen(isTransformer),
            stretch(),
            checkBox("Включить автоподстановку", &substitute_)
                .tip("Автоподстановка вводит марки отсутствующих элементов")};
}

Control& FeederSectionsForm::markField() {
    const Preferences& preferences = context_.preferences;
    // Both lists are bound to the one field kodel, and opposite conditions show just the list that
    // fits the section's kind. The preferences p_katl and p_katt set how many marks each shows at
    // once.
    return row({label("Марка"),
                dropDown(marks_.wires(), section_(&Section::kodel))
                    .visibleItems(preferences.p_katl)
                    .visibleWhen([this] { return !section_->isTransformer(); }),
                dropDown(marks_.transformers(), section_(&Section::kodel))
                    .visibleItems(preferences.p_katt)
                    .visibleWhen([this] { return section_->isTransformer(); })});
}

Control& FeederSectionsForm::lineFields() {
    return row({"Длина линии, км",
                field(section_(&Section::dl), Mask::notNegative()),
                {},
                checkBox("Отключенa", section_(&Section::podkt))});
}

Control& FeederSectionsForm::transformerLoad() {
    const Binding kind = section_(&Section::tip_nagr);
    // The same field nagr holds either an energy or a load factor. An energy of 250 makes no sense
    // as a factor, so switching to the factor cuts it to 1, while 0.7 stays as it is.
    const Action capAtFullLoad = [this] { section_.edit().nagr = std::min(section_->nagr, 1.0); };
    Control& kinds =
        column({radio("Энергия", kind, LoadKind::Energy),
                radio("Коэффициент загрузки", kind, LoadKind::LoadFactor).onChange(capAtFullLoad),
                radio("Пропорциональное распределение", kind, LoadKind::Proportional)});
    Control& value =
        column({liveLabel([this] { return loadCaption(*section_); }).width(26),
                field(section_(&Section::nagr), Mask::notNegative()).keepPlace().visibleWhen([this] {
                    return section_->hasGivenLoad();
                }),
                checkBox("Учет на стороне ВН", section_(&Section::uchet_top)).keepPlace().visibleWhen([this] {
                    return section_->tip_nagr == LoadKind::Energy;
                })});
    // A title rather than a box of its own keeps the section's box low enough for a screen at 125 % scaling.
    return column({label("Вид задания нагрузки").asTitle(), row({kinds, value})});
}

Control& FeederSectionsForm::transformerFields() {
    const Condition byGraphs = [this] { return centre_->tip_graph == GraphMode::HourlyGraphs; };
    const Condition ownGraph = [this, byGraphs] { return byGraphs() && section_->ind_graf; };
    // One side can be switched off while the other is on. A row that has both off shows both boxes.
    const auto switchedOff = [this](const QString& caption, bool Section::*side,
                                    bool Section::*other) -> Control& {
        // With podkt set and podkn clear, the high-voltage box stays because its own flag is set,
        // and the low-voltage box hides because only the other flag is. A set box must remain
        // visible, or the user could not clear it again.
        return checkBox(caption, section_(side)).keepPlace().visibleWhen([this, side, other] {
            return *section_.*side || !(*section_.*other);
        });
    };
    return fields({
        {"Рабочее ответвление", dropDown(tapNames(), section_(&Section::n_otv))},
        {checkBox("Индивидуальный tgФ", section_(&Section::ind_tg)),
         field(section_(&Section::tg_tp)).keepPlace().visibleWhen([this] { return section_->ind_tg; })},
        {checkBox("Индивидуальный график", section_(&Section::ind_graf)).visibleWhen(byGraphs),
         row({"Номер типового графика",
              field(section_(&Section::tip_graf), graphNumber()).visibleWhen(ownGraph)})},
        {switchedOff("Отключен по ВН", &Section::podkt, &Section::podkn),
         switchedOff("Отключен по НН", &Section::podkn, &Section::podkt)},
    });
}

Items FeederSectionsForm::rowButtons() {
    const Condition hasSoundEnds = [this] { return !hasFaultyEnds(*section_); };
    const Action insertLine = [this] {
        // The row is remembered by its id and made current again after unsort(), so that the
        // insertion refers to the row the user chose, whatever the removal of the sort order does
        // to the selection.
        const RowId current = list_.current();
        list_.unsort();
        list_.setCurrent(current);
        insert(newFeederSection("AC- 70"));
    };
    // No catalogue has the mark of an added line, so the closing check reports it unless one is chosen.
    return {addButton(newFeederSection("AC -70")).enabledWhen(hasSoundEnds), button("Вставить", insertLine),
            copyButton().enabledWhen(hasSoundEnds), deleteButton(1)};
}

void FeederSectionsForm::visit(FeederSection& section) {
    // The mark is handled first, then the load kind: a transformer without a given load becomes
    // Proportional, so that one of the three radio buttons matches it. Lines keep their tip_nagr.
    marks_.visit(section, substitute_);
    if (section.isTransformer() && !section.hasGivenLoad())
        section.tip_nagr = LoadKind::Proportional;
}

void FeederSectionsForm::onOpen() {
    // The marks are checked before the base class does its opening work, with one warning for the
    // whole scheme rather than one for each section.
    if (marks_.flagBlocked(scheme_.tmplin))
        warnOfMarks("Часть используемых элементов в справочнике не найдена или заблокирована.");
    SectionsForm::onOpen();
}

void FeederSectionsForm::onClose() {
    // The base class does its closing work in either case, and before rvs10; discarding skips only
    // the latter.
    SectionsForm::onClose();
    if (!discard_)
        rvs10(context_, scheme_);
}

} // namespace tiz::tiz10
