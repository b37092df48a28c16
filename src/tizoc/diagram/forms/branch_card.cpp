/*
 * Lays out the card of one branch and binds its fields to the copy of the row in entry_'s draft.
 * Typing changes that copy, and the save button calls entry_.save() to take the changes further.
 * The constructor and onShow() both load the shown row into entry_. Kind, marks, calculation,
 * parallel branches and removal are left to entry_ as well.
 */
#include "tizoc/diagram/forms/branch_card.h"

#include "tizoc/core/forms/core_windows.h"
#include "tizoc/core/forms/grid_parts.h"
#include "tizoc/core/forms/sections_form.h"
#include "tizoc/diagram/scene/network_scene.h"

#include <QWidget>

namespace tiz::tizoc {

BranchCard::BranchCard(Shell& shell, const std::shared_ptr<NetworkDiagram>& diagram, RowId branch)
    : RowDialog(shell, "Ввод данных о ветви", diagram, diagram->context().tables.vtv, branch),
      entry_(*diagram), draft_(entry_.draft().table(), RowDraft<Branch>::copyId) {
    // Loading comes before the controls are made, so their bindings find this branch in the copy.
    entry_.load(branch);
    setContent(column({identity(), row({kindAndMark(), stretch(), parameters()}), drawing(), buttons()}));
}

Control& BranchCard::identity() {
    // otkl is 1 for a branch that is in service and 0 for one that is switched off.
    const Binding state = draft_(&Branch::otkl);
    return row({
        fields({
            {"Начало и (или) конец ветви", row({display(draft_(&Branch::nvn), "99999999"),
                                                display(draft_(&Branch::nvk), "99999999"), stretch()})},
            {"Название ветви", field(draft_(&Branch::name_vet)).width(34)},
            {"Номер района", row({districtField(*this, draft_(&Branch::n_r)), "ID",
                                  display(draft_(&Branch::npl), "99999"), stretch()})},
        }),
        stretch(),
        group("Состояние", {radio("Отключена", state, 0), radio("Включена", state, 1)}),
    });
}

Control& BranchCard::kindAndMark() {
    constexpr int line = 1, transformer = 2;
    const auto isLine = [this] { return entry_.isLine(); };
    // The kind is worked out from entry_ at every reading, and a choice calls a conversion instead
    // of storing a value here. The numbers 1 and 2 match the order of the captions in radioRow.
    const Binding kind(
        [=] { return isLine() ? line : transformer; },
        [this](int chosen) { chosen == line ? entry_.turnIntoLine() : entry_.turnIntoTransformer(); });
    // The upper mark comes from taken(), the row as the draft received it, while the box below
    // changes the edited copy, so the old mark stays in view beside the new choice. isLine decides
    // whether length and sections or the ratio is shown.
    return column({
        radioRow({"Линия", "Трансформатор"}, kind).enabledWhen([this] { return entry_.mayChangeKind(); }),
        fields({
            {"Марка", display([this] { return entry_.draft().taken().marka; }).width(28)},
            {{},
             comboBox([this] { return entry_.marks(); }, draft_(&Branch::marka)).visibleItems(20).width(28)},
            {"Длина линии, км", row({field(draft_(&Branch::dlina), Mask::notNegative("9999.999")),
                                     button("Участки", [this] { editSections(); }), stretch()})
                                    .visibleWhen(isLine)},
            {"Коэффициент трансформации",
             field(draft_(&Branch::kt1), "99.99999").visibleWhen(std::not_fn(isLine))},
        }),
    });
}

Control& BranchCard::parameters() {
    const auto parameter = [this](double Branch::*value) -> Control& {
        return field(draft_(value), "99999.9999");
    };
    return fields({
        {"R, Oм", parameter(&Branch::r_vet)},
        {"Х, Oм", parameter(&Branch::x_vet)},
        {"B, мксим", parameter(&Branch::b_vet)},
        {"G, мксим", parameter(&Branch::g_vet)},
    });
}

Control& BranchCard::drawing() {
    const auto shape = [this](const QString& icon, int code) -> Control& {
        Control& option = radio({}, draft_(&Branch::line_pol), code).icon(icon).named(icon);
        // Setting the Qt property by name needs no cast to the button's class. On a widget without
        // such a property the call would only add a dynamic one, and the icon would keep its size.
        option.widget().setProperty("iconSize", QSize(40, 40));
        return option;
    };
    const auto offset = [this](double Branch::*value) -> Control& {
        return field(draft_(value), "999").range(-diagram::largestOffset, diagram::largestOffset);
    };
    return group(
        "Вид линии",
        {
            row({shape("shape_arms", BranchShape::Arms), shape("shape_legs", BranchShape::Legs), stretch(),
                 fields({{"Смещение ветви, пикс.- по горизонтали", offset(&Branch::diff_h),
                          offset(&Branch::diff_h2)},
                         {"вертикали", offset(&Branch::diff_v), offset(&Branch::diff_v2)}})}),
            note(
                "Задайте нужный вид линии для связи узлов.. Первый тип  линии предпочтительнее для вертикальных шин - второй для горизонтальных"),
        });
}

Control& BranchCard::buttons() {
    // The result is true each time, whereas the node card passes on what its entry_.save()
    // returns.
    const auto save = [this] {
        entry_.save();
        return true;
    };
    return row({
        stretch(),
        closingButton("Cохранить изменения", save),
        button("Рассчитать параметры ветви", [this] { entry_.calculate(); }).tip(parametersTip),
        editorButton("Добавить параллельную ветвь", [this] { return entry_.addParallel(); })
            .tip("Добавить ветвь"),
        editorButton("Удалить ветвь", [this] { return entry_.remove(); }).tip("Удалить ветвь"),
    });
}

void BranchCard::editSections() {
    shell().open<SectionsForm>(window::lineSections, shownDiagram<NetworkDiagram>().context(), shownRow());
    // The form is given the row in the table and not the draft, so the copy can be out of date
    // when open() returns.
    onShow();
}

} // namespace tiz::tizoc
