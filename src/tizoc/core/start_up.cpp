/*
 * Checks a folder and its tables and then does the upkeep at start. isWorkingFolder needs only a
 * path, so it can be asked before there is a Context, while the other functions work on the tables
 * of one. ms_name splits the upkeep into steps and hands each to the runner; the settings come
 * last and end up in the scheme and period of the context.
 */
#include "tizoc/core/start_up.h"

#include "platform/base/files.h"
#include "platform/tables/loose_table.h"
#include "shared/structure_check.h"
#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/settings.h"

namespace tiz::tizoc {

namespace {

constexpr int fewestRegisterRecords = 150;

template <class Row>
void dropKeylessRows(Table<Row>& table, int Row::*key) {
    // A removed row keeps its record until pack drops it.
    table.remove(table.where([key](const Row& row) { return row.*key == 0; }));
    table.pack();
}

/// A working copy is only made by a calculation, and a scratch table by the work that needs it, so a folder
/// may come without them.
template <class Row>
void provide(const Folder& folder, const Table<Row>& table) {
    // A table that exists is left as it is, whatever it holds; a missing one gets a file with the
    // fields of Row and no rows.
    if (!Folder::hasTable(folder.path(), table.name()))
        replaceFile(folder.tablePath(table.name()), tableFileOf<Row>({}));
}

void takeSettings(Context& context) {
    Table<Settings>& comm_inf = context.tables.comm_inf;
    comm_inf.pack();
    // Record 1 is read below, so an empty table first gets a blank row, which applySettings then
    // corrects.
    if (comm_inf.isEmpty())
        comm_inf.appendBlank();
    applySettings(context);
    context.scheme.utable = comm_inf[settingsRecord].sxema;
    // These two copy fields within the period, so they must follow applySettings, which fills it.
    context.period.pmec_end = context.period.pmec_top;
    context.period.pnday = context.period.pkol_day;
}

/// Whether the tables are as new as the program.
bool isCurrent(const Tables& tables) {
    return tables.potsum.fieldNames().contains("SUM_OTQ") &&
           tables.name_r.recordCount() >= fewestRegisterRecords;
}

} // namespace

bool isWorkingFolder(const QString& path, User& user) {
    if (Folder::hasTable(path, "korona"))
        return true;
    user.pause("Неверный рабочий каталог!");
    return false;
}

bool hasCurrentStructure(const Context& context) {
    if (!hasSoundTables(context.folder, context.user))
        return false;
    if (isCurrent(context.tables))
        return true;
    context.user.tell(outdatedStructure + "\nНеобходимо обновить структуру cогласно п. 3.4.3 Руководства");
    return false;
}

void ms_name(Context& context, const StepRunner& run) {
    Tables& tables = context.tables;
    run([&] { dropKeylessRows(tables.uzl, &Node::n_uzl); });
    run([&] { dropKeylessRows(tables.vtv, &Branch::nvn); });
    run([&] {
        // Both calls form one step: if pack fails, the field is not added in this run.
        tables.arx_pot.pack();
        tables.arx_pot.addField("pot_piz");
    });
    for (TableBase* table : std::initializer_list<TableBase*>{
             &tables.potsum, &tables.err_tab, &tables.kat_tr, &tables.kat_lines, &tables.korona,
             &tables.nabor_ti, &tables.nxpe, &tables.regu, &tables.regv})
        run([table] { table->pack(); });
    run([&] {
        provide(context.folder, tables.tmpuzl);
        provide(context.folder, tables.tmpvtv);
        provide(context.folder, tables.tmp);
    });
    run([&] { completeRegisters(tables.name_r); });
    run([&] { takeSettings(context); });
}

} // namespace tiz::tizoc
