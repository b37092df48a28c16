/*
 * Provides the section editor shared by feeders and 0.4 kV lines: a list over the buffer scheme_,
 * a panel bound to the current section, searching, output and the adding and deleting commands. A
 * derived form first adds its columns and then calls arrange() with its own details and buttons.
 * Each visit to a row passes through onEdit(), where the derived form may adjust the section.
 * Storing is left to the derived forms, which do it on closing, after onClose() here.
 */
#include "tiz10/entry/forms/sections_form.h"

#include "platform/ui/shell.h"
#include "tiz10/core/context.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/entry/forms/list_commands.h"
#include "tiz10/entry/forms/node_list_form.h"
#include "tiz10/entry/forms/numbering.h"
#include "tiz10/entry/section_rules.h"
#include "tiz10/entry/sections_report.h"

namespace tiz::tiz10 {
namespace {

constexpr int visibleSections = 14;

} // namespace

template <class Scheme>
SectionsForm<Scheme>::SectionsForm(Shell& shell, Context& context, const QString& title, int traits,
                                   const std::vector<Section>& starter)
    : EntryForm(shell, context, context.current, title, traits), scheme_(context.tables, path().key),
      list_(grid(scheme_.tmplin)), section_(list_.currentRow()) {
    // Only an empty scheme gets the starter rows; one that has sections is left as it is.
    if (scheme_.tmplin.isEmpty())
        scheme_.tmplin.appendAll(starter);
    list_.named("tmplin");
    list_.keepTabInRow();
    list_.setVisibleRows(visibleSections);
}

template <class Scheme>
void SectionsForm<Scheme>::arrange(const Layout& layout) {
    // The node list gets references to the node buffer and to pnuzl1, not copies, so it works on
    // the same nodes as this editor and shares the first search number.
    const Action listNodes = [this] {
        shell().template open<NodeListForm<typename Scheme::Node>>(window::nodeList, scheme_.tmpuzl,
                                                                   context_.preferences.pnuzl1);
    };
    setContent(column({
        row({column({pathBox(layout.caption), list_, note(layout.note)}),
             group("Участок", {nodeFields(), column(layout.details)})}),
        row({searchRow(), stretch(), label(sortingNote),
             button("Отменить сортировку", [this] { list_.unsort(); })}),
        row({row(layout.rowButtons), stretch(), button("УЗЛЫ", listNodes),
             outputButton("Просмотр", [this] { previewSections(context_, path(), shownSections()); }),
             outputButton("Вывод в Excel", [this, name = layout.workbook] { openFor(path(), name); }),
             layout.lastButton}),
    }));
}

template <class Scheme>
void SectionsForm<Scheme>::addNodeColumns() {
    list_.column("Начало", &Section::nyzln, nodeNumber()).sortable();
    list_.column("Конец", &Section::nyzlk, nodeNumber()).sortable();
}

template <class Scheme>
Control& SectionsForm<Scheme>::nodeFields() {
    const auto node = [this](int SchemeSection::*end) -> Control& {
        // The rule looks at the section as a whole, so both ends turn red together, whichever of
        // them is wrong.
        return field(section_(end), nodeNumber()).colour(redWhen([this] {
            return hasFaultyEnds(*section_);
        }));
    };
    return row(
        {"Номер начала участка", node(&Section::nyzln), {}, "Номер конца участка", node(&Section::nyzlk)});
}

template <class Scheme>
Control& SectionsForm<Scheme>::searchRow() {
    Preferences& kept = context_.preferences;
    return row({"Для поиска ветви введите ее начало и конец ",
                field(&kept.pnuzl1, nodeNumber()).tip("При задании 0 поиск производится по конечному узлу"),
                field(&kept.pnuzl2, nodeNumber()).tip("При задании 0 поиск производится по начальному узлу"),
                button("Найти", [this] { find(); })});
}

template <class Scheme>
Control& SectionsForm<Scheme>::outputButton(const QString& caption, Action output) {
    // After any output the list goes back to its first row.
    return button(caption, [this, output] {
        output();
        list_.setPosition(0);
    });
}

template <class Scheme>
Control& SectionsForm<Scheme>::addButton(const Section& added) {
    return button("Добавить", [this, added] {
        if (hasRoom())
            list_.append(added);
    });
}

template <class Scheme>
Control& SectionsForm<Scheme>::copyButton() {
    return button("Копия", [this] {
        if (hasRoom())
            list_.copyCurrent();
    });
}

template <class Scheme>
Control& SectionsForm<Scheme>::deleteButton(int leastCount) {
    // The count must exceed the least: with 0 the last section can be deleted, with 1 the button
    // is disabled once a single section is left.
    const Condition hasSpare = [this, leastCount] { return scheme_.tmplin.count() > leastCount; };
    return button("Удалить", [this] { deleteAndStepBack(list_, scheme_.tmplin, user()); })
        .enabledWhen(hasSpare);
}

// Puts the section behind the current one, where the adding button appends it at the end, and
// moves the list to the new row.
template <class Scheme>
void SectionsForm<Scheme>::insert(const Section& section) {
    if (hasRoom())
        list_.goToNew(insertAfter(scheme_.tmplin, list_.current(), section));
}

// The adding, copying and inserting commands ask this before they touch the buffer. With kol_uzl -
// 1 sections one more fits; at kol_uzl it is refused. It also tells the user, so it is meant for
// the moment of adding, not for enabling buttons.
template <class Scheme>
bool SectionsForm<Scheme>::hasRoom() const {
    if (scheme_.tmplin.count() < kol_uzl)
        return true;
    user().notice(QString("Больше участков добавить нельзя: в схеме их может быть не более %1").arg(kol_uzl),
                  3);
    return false;
}

template <class Scheme>
void SectionsForm<Scheme>::find() {
    // One number is enough: 5 and 0 start a search, while 0 and 0 only bring the message. The
    // numbers are copied into the predicate, so a search uses the same pair throughout.
    const int node = context_.preferences.pnuzl1, otherNode = context_.preferences.pnuzl2;
    if (node <= 0 && otherNode <= 0)
        return user().pause("Не заданы варианты поиска");
    findOnward(
        list_, [=](const Section& section) { return joins(section, node, otherNode); }, user(),
        "Такой ветви нет");
}

template <class Scheme>
void SectionsForm<Scheme>::warnOfMarks(const QString& finding) const {
    user().pause(finding + "\nИзмените настройки справочника (см. Руководство п.3.2)");
}

template <class Scheme>
void SectionsForm<Scheme>::onOpen() {
    // The first row is current without the user having moved to it, so it is visited here as later
    // ones are on each step.
    onEdit();
    list_.focus();
}

template <class Scheme>
void SectionsForm<Scheme>::onEdit() {
    // With all sections deleted there is no row to visit.
    if (!section_.exists())
        return;
    // The derived form works on a copy, so that the comparison below can tell whether it changed
    // anything.
    Section visited = *section_;
    visit(visited);
    if (!equalRows(visited, *section_)) // or the list would be made anew at every step
        section_.edit() = visited;
}

// The node list refers to the nodes in scheme_, which end with this form, so it must not stay open
// longer.
template <class Scheme>
void SectionsForm<Scheme>::onClose() {
    shell().close(window::nodeList);
}

// The two kinds of scheme for which editors exist; another kind needs its own line here, as the
// members are defined in this source file.
template class SectionsForm<FeederScheme>;
template class SectionsForm<LineScheme>;

} // namespace tiz::tiz10
