/*
 * Checks that a folder holds usable tables, then brings them and the context into the state the
 * program works from. The folder checks return false at the first failure, while startUp changes
 * the tables in a series of steps. Their order matters: the settings columns are added before the
 * settings are read, and the catalogue warning depends on an option that this reading sets.
 */
#include "tiz10/core/start_up.h"

#include "platform/base/fault.h"
#include "shared/structure_check.h"
#include "tiz10/core/catalogue_check.h"
#include "tiz10/core/context.h"
#include "tiz10/core/hierarchy/object_table.h"
#include "tiz10/core/settings.h"

namespace tiz::tiz10 {
namespace {

/// With more 0.4 kV lines than this the navigator starts without them.
constexpr int mostLinesShown = 1000;

/// Drops the marked rows of a scheme table, and those that have lost their owner.
void tidySchemeTable(TableBase& table) {
    for (RowId id : table.ids())
        if (keyOf(table, id).contains(0))
            table.remove(id);
    table.pack();
}

// Lines with a 0 in their feeder key go first, so that they do not count towards the limit: 1000
// remaining lines are shown, 1001 are not.
void tidyLines(Context& context) {
    Table<Line04>& lines = context.tables.fid04;
    lines.remove(lines.where([](const Line04& line) { return line.feederKey().contains(0); }));
    lines.pack();
    for (RowId id : lines.where([](const Line04& line) { return line.nfd04 != line.npp; }))
        lines.edit(id).nfd04 = lines[id].npp;
    context.preferences.p_show04 = lines.count() <= mostLinesShown;
}

// Month 5 gives a custom period from month 5 to month 5, and 13 gives 1 to 12.
void takeSettings(Context& context) {
    readSettings(context);
    const Period& period = context.period;
    const bool year = period.pm_top == wholeYear;
    context.customPeriod = {
        .pmec1 = year ? 1 : period.pm_top, .pgod1 = period.pnom_god, .pmec2 = year ? 12 : period.pm_top};
}

/// All findings share one notice, because many notices would push each other off the screen.
void warnOfCatalogues(Context& context) {
    // Four findings stay for 12 seconds; from seven on the cap of 20 applies, as 7 times 3 is 21.
    constexpr double secondsPerFinding = 3, longestSeconds = 20;
    if (!context.options.p_ann)
        return;
    if (const QStringList findings = implausibleImpedances(context.tables); !findings.isEmpty())
        context.user.notice(findings.join('\n'),
                            std::min(secondsPerFinding * findings.size(), longestSeconds));
}

} // namespace

bool isWorkingFolder(const QString& path, User& user) {
    if (Folder::hasTable(path, "fider"))
        return true;
    user.pause("Неверный рабочий каталог!");
    return false;
}

bool hasCurrentStructure(const Context& context) {
    if (!hasSoundTables(context.folder, context.user))
        return false;
    // The column IDOP in the wire catalogue is the sign of the current structure.
    if (context.tables.kat_lin.fieldNames().contains("IDOP"))
        return true;
    context.user.tell(outdatedStructure + "\nНеобходимо обновить структуру cогласно п. 3.4 Руководства");
    return false;
}

void startUp(Context& context, const std::function<void(const Fault&)>& onFault) {
    // The commit is inside the try, so a Fault from it is rolled back too. Exceptions of other
    // types pass through and end startUp.
    const auto attempt = [&](const std::function<void()>& step) {
        try {
            step();
            context.folder.commit();
        } catch (const Fault& fault) {
            context.folder.rollback();
            onFault(fault);
        }
    };
    using TableList = std::initializer_list<TableBase*>;
    Tables& t = context.tables;

    // Each table gets its own attempt, so a fault in one does not keep the others from being
    // packed.
    for (TableBase* table : TableList{&t.res, &t.zentr, &t.fider, &t.arx_pot, &t.arx_zp, &t.kat_lin,
                                      &t.kat_tran, &t.tip_gr, &t.save_err})
        attempt([=] { table->pack(); });
    for (TableBase* table : TableList{&t.uch_fid, &t.uch_uzf, &t.uch_04, &t.uch_u04})
        attempt([=] { tidySchemeTable(*table); });
    attempt([&] { tidyLines(context); });
    attempt([&] {
        t.comm_inf.addField("nkatl");
        t.comm_inf.addField("nkatt");
    });
    attempt([&] { takeSettings(context); });
    attempt([&] { warnOfCatalogues(context); });
}

} // namespace tiz::tiz10
