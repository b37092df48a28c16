/*
 * Adds and deletes single objects on the user's order. Adding under and adding beside differ only
 * in the parent key they pass on: both end in one function that picks the next number, checks it
 * against the limit of the level and appends a row with default values. Deleting is left to
 * removeObject, which also takes the contents and the archives.
 */
#include "tiz10/core/hierarchy/object_commands.h"

#include "tiz10/core/context.h"
#include "tiz10/core/hierarchy/navigator_messages.h"
#include "tiz10/core/hierarchy/object_table.h"

namespace tiz::tiz10 {
namespace {

constexpr char nothingToAddTo[] = "Не выбран объект для добавления!";

// Serves the rows whose name field is `name`; a 0.4 kV line keeps its name in `nazv` and has its
// own function.
template <class Row>
Row newNamed() {
    Row row;
    row.name = "Новый";
    return row;
}

Centre newCentre() {
    auto centre = newNamed<Centre>();
    centre.unom = centre.umin = centre.umax = 10;
    centre.tg_zp = 0.6;
    centre.k_zapol = 0.5;
    // The mode and the factor belong together: 0.5 is accepted as a fill factor, but in the form
    // factor mode, where the same field must be at least 1, it would be refused.
    centre.tip_graph = GraphMode::FillFactor;
    return centre;
}

Feeder newFeeder() {
    auto feeder = newNamed<Feeder>();
    feeder.tg_fid = 0.6;
    feeder.nom_graf = 1;
    feeder.k_zapol = 0.8;
    return feeder;
}

Line04 newLine(const QString& name, double tg) {
    Line04 line;
    line.nazv = name;
    line.tg = tg;
    line.f_faz = 35;
    line.d_rasp = 0.5;
    line.k_zap = 0.5;
    return line;
}

/// `line` is what to add when the parent is a feeder.
std::optional<KeyChain> addUnder(Context& context, const KeyChain& parent, const Line04& line) {
    Tables& tables = context.tables;
    // Continues after the greatest number and leaves gaps alone: after children 1, 2 and 5 comes
    // 6, and the first child gets 1.
    const KeyChain key = childOf(parent, lastChildNumber(tables, parent) + 1);
    if (!isInRange(context.user, levelOf(key), key.last()))
        return std::nullopt;

    // Sets the key before the row enters the table, so no row is stored without its place in the
    // hierarchy.
    const auto append = [&key]<class Row>(Table<Row>& table, Row row) {
        setKey(row, key);
        table.append(row);
        return key;
    };
    switch (levelOf(key)) {
    case Level::Enterprise:
        return append(tables.pes, newNamed<Enterprise>());
    case Level::District:
        return append(tables.res, newNamed<District>());
    case Level::Centre:
        return append(tables.zentr, newCentre());
    case Level::Feeder:
        return append(tables.fider, newFeeder());
    case Level::Line:
        return append(tables.fid04, line);
    }
    return std::nullopt;
}

} // namespace

std::optional<KeyChain> addChild(Context& context, const ObjectPath& selected) {
    // Nothing lies below a line, so the command ends without a question. This also keeps the level
    // within the four texts that follow.
    if (!isSelected(context.user, selected, nothingToAddTo) || selected.purov() == Level::Line)
        return std::nullopt;
    const QString question = forLevel(
        selected.purov(), {"Создать новый РЭС для ПЭС %1?", "Создать новый ЦП для РЭС %1?",
                           "Создать новый фидер для ЦП %1?", "Создать новую линию 0.4кВ для фидера %1?"});
    if (!confirms(context.user, question.arg(selected.names.last())))
        return std::nullopt;
    return addUnder(context, selected.key, newLine("Новая", 0.6));
}

std::optional<KeyChain> addSibling(Context& context, const ObjectPath& selected) {
    // With no enterprise in the tables there is nothing to select, so the selection is not
    // required. The question and the parent then must not be taken from `selected`, whose key may
    // be empty.
    const bool firstEnterprise = context.tables.pes.isEmpty();
    if (!firstEnterprise && !isSelected(context.user, selected, nothingToAddTo))
        return std::nullopt;
    const QString question = forLevel(firstEnterprise ? Level::Enterprise : selected.purov(),
                                      {"Создать новый ПЭС ?", "Создать новый РЭС ?", "Создать новый ЦП ?",
                                       "Создать новый фидер ?", "Создать новую линию 0.4кВ ?"});
    if (!confirms(context.user, question))
        return std::nullopt;
    // The sibling is a child of the same parent: beside feeder 4 of a centre, it gets the number
    // after the last feeder of that centre. The empty key as parent yields an enterprise.
    return addUnder(context, firstEnterprise ? KeyChain{} : parentOf(selected.key), newLine("Новый", 0.5));
}

bool deleteObject(Context& context, const ObjectPath& selected) {
    if (!isSelected(context.user, selected, "Не выбран объект для удаления!"))
        return false;
    const QString question =
        forLevel(selected.purov(),
                 {"Удалить ПЭС %1 и все присоединенные РЭС ?", "Удалить РЭС %1 и все присоединенные ЦП ?",
                  "Удалить ЦП %1 и все присоединенные фидера ?",
                  "Удалить фидер %1 и все присоединенные линии 0.4кВ ?", "Удалить линию 0.4кВ %1 ?"});
    // The stop sign also takes "Yes" away from the Enter key, see confirms().
    if (!confirms(context.user, question.arg('"' + selected.names.last() + '"'), Icon::Stop))
        return false;
    removeObject(context.tables, selected.key);
    return true;
}

} // namespace tiz::tiz10
