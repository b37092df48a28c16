/*
 * Stores the last solved power flow as a numbered regime, and deletes stored ones. Storing passes
 * through mayStore(), which checks the calculation and asks the user, and then store(), which
 * copies `tmpuzl` and `tmpvtv` into `regu` and `regv` and updates the entry in `menu_reg`.
 * Deleting goes through removeRegimes(). Both paths change all three tables before they commit the
 * folder, so entries and rows stay in step.
 */
#include "tizoc/results/regimes/saved_regimes.h"

#include "platform/base/dates.h"
#include "tizoc/core/context.h"
#include "tizoc/core/editing.h"
#include "tizoc/core/network.h"

#include <QDateTime>

#include <algorithm>

namespace tiz::tizoc {
namespace {

/// Refuses unless the working copies hold a solved power flow that suits the purpose, and otherwise asks.
bool mayStore(Context& context, bool suitsPurpose, const QString& question) {
    // The check for nodes matters because store() first removes the old rows: empty working copies
    // would replace a stored regime with nothing. The user is asked only when storing is possible.
    if (suitsPurpose && isSolved(context.calculation.kon) && !context.tables.tmpuzl.isEmpty())
        return context.user.agrees({question});
    context.user.tell("Этот режим не может быть записан");
    return false;
}

/// Everything else in a node may have been edited since the run, and stays.
void adoptSolvedState(Tables& tables) {
    const std::vector<Node> solved = tables.tmpuzl.rows();
    const NodeIndex index(solved);
    changeAll(tables.uzl, [&](Node& node) {
        // Matched by number, not by position, since nodes may have been added or removed after the
        // run. A node that took no part in it keeps its figures.
        if (const auto place = index.placeOf(node.n_uzl)) {
            for (auto figure :
                 {&Node::umod, &Node::angle, &Node::p_load, &Node::q_load, &Node::p_gen, &Node::q_gen})
                node.*figure = solved[*place].*figure;
        }
    });
}

template <class Stored, class Row>
void replaceRows(Table<Stored>& stored, int number, const Table<Row>& workingCopy) {
    // Removing the old rows first also covers a network that has shrunk since the regime was
    // stored.
    stored.remove(stored.under({number}));
    for (const Row& row : workingCopy)
        stored.append({row, number});
}

SavedRegime entryFor(const Context& context, int number, const QString& name) {
    const QDateTime now = QDateTime::currentDateTime();
    QString dataSet = context.scheme.utable.trimmed();
    // Cuts the last two characters without looking at them, so that "net.u" becomes "net".
    dataSet.chop(QStringView(u".u").size());
    return {number, name, dateText(now.date()) + now.toString(" HH:mm:ss"), dataSet};
}

void store(Context& context, int number, const QString& name) {
    Tables& tables = context.tables;
    replaceRows(tables.regu, number, tables.tmpuzl);
    replaceRows(tables.regv, number, tables.tmpvtv);

    Table<SavedRegime>& menu_reg = tables.menu_reg;
    const RowId entry = menu_reg.find({number});
    menu_reg.edit(entry == noRow ? menu_reg.appendBlank() : entry) = entryFor(context, number, name);
    // No stored regime has the number 0, as the base is -1 and the others are positive. This comes
    // after the new entry has received its number.
    menu_reg.remove(menu_reg.under({0}));

    context.folder.commit();
    context.user.notice("Запись режима выполнена");
}

void removeRegimes(Context& context, const std::function<bool(int number)>& isDoomed) {
    const auto removeFrom = [&](auto& table) {
        // One generic function serves three row types, which only need to have `n_reg`.
        table.remove(table.where([&](const auto& row) { return isDoomed(row.n_reg); }));
    };
    removeFrom(context.tables.regu);
    removeFrom(context.tables.regv);
    removeFrom(context.tables.menu_reg);
    context.folder.commit();
}

} // namespace

int nextRegimeNumber(const Tables& tables) {
    // Starting at 0 keeps the base regime's -1 out of the result: with the base alone the proposal
    // is 1. Gaps are not filled, so 1, 2 and 5 give 6.
    int last = 0;
    for (const SavedRegime& regime : tables.menu_reg)
        last = std::max(last, regime.n_reg);
    return last + 1;
}

bool storeBaseRegime(Context& context) {
    const LossMethod method = context.calculation.pnom_ras;
    if (!mayStore(context, hasOneRegime(method) || method == LossMethod::Telemetry,
                  "Переписать базовый режим?"))
        return false;
    // Done before store(), whose commit then follows both changes.
    adoptSolvedState(context.tables);
    store(context, baseRegime, "Базовый");
    return true;
}

bool storeRegime(Context& context, int number, const QString& name) {
    // The test of the number keeps this path from overwriting the base regime.
    if (!mayStore(context, number > 0 && hasOneRegime(context.calculation.pnom_ras),
                  "Записать режим для сравнения?"))
        return false;
    store(context, number, name);
    return true;
}

void deleteRegime(Context& context, int number) {
    if (!context.user.agrees({"Удалить режим?"}))
        return;
    removeRegimes(context, [number](int n_reg) { return n_reg == number; });
    context.user.notice("Удаление режима выполнена");
}

void deleteAllButBaseRegime(Context& context) {
    if (!context.user.agrees({"Удалить все режимы, кроме базового?"}))
        return;
    removeRegimes(context, [](int n_reg) { return n_reg > 0; });
    context.user.notice("Удаление режимов выполнена");
}

} // namespace tiz::tizoc
