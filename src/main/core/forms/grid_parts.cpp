/*
 * Supplies the small controls that grid windows share, from the lock warning to complete node
 * searches. A search binds its box to a field of Browsing and hands findButton a condition that
 * moves the grid; the button runs it at each click and deals with a miss. The lock warning and the
 * scheme button both follow scheme.pmodfy, one shown and the other disabled while it is set.
 */
#include "main/core/forms/grid_parts.h"

#include "main/core/text.h"

namespace tiz::mainnet {

namespace {

constexpr char noSuchNode[] = "Такого узла нет";

} // namespace

QColor highlight(bool unusual) {
    // A default QColor is invalid, which stands for no special colour.
    return unusual ? QColor(205, 245, 250) : QColor();
}

Control& lockWarning(Form& form, const Context& context, const QString& text) {
    return form.label(text)
        .colour(QColor(175, 0, 0))
        .visibleWhen([&context] { return context.scheme.pmodfy; })
        .keepPlace();
}

Control& schemeButton(Form& form, const Context& context, const QString& caption, Action action) {
    return form.button(caption, std::move(action)).enabledWhen([&context] { return !context.scheme.pmodfy; });
}

Control& findButton(Form& form, GridBase& grid, const QString& complaint, const Condition& find) {
    // The condition is copied into the handler, as the referenced one may be gone by the time of a
    // click. The form and the grid are held by reference and must outlive the button.
    return form.button("Найти", [&form, &grid, complaint, find] {
        if (!find()) {
            form.user().notice(complaint);
            grid.setPosition(0);
        }
        grid.focus();
    });
}

Control& numberBox(Form& form, int& number) {
    return form.field(&number, "99999999");
}

Control& nameBox(Form& form, Browsing& sought) {
    return form.field(&sought.nazvuv).width(22);
}

Control& nodeNumberSearch(Form& form, Grid<Node>& grid, Browsing& sought, const QString& label) {
    // A number is sought with findFirst, while a name, which several nodes may contain, goes
    // through findNext.
    const auto find = [&] {
        return grid.findFirst([&](const Node& node) { return node.n_uzl == sought.nom1; });
    };
    return form.row(
        {label, numberBox(form, sought.nom1).named("nom1").tip("Введите номер узла, который нужно найти"),
         findButton(form, grid, noSuchNode, find).tip("Поиск узла по его номеру")});
}

Control& nodeNameSearch(Form& form, Grid<Node>& grid, Browsing& sought) {
    const auto find = [&] {
        return grid.findNext([&](const Node& node) { return nameContains(node.name_uz, sought.nazvuv); });
    };
    return form.row({"Название узла", nameBox(form, sought).tip("Введите название узла, которое нужно найти"),
                     findButton(form, grid, noSuchNode, find).tip("Поиск узла по его названию")});
}

} // namespace tiz::mainnet
