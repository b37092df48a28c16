/*
 * Registers the windows and commands of the core with the shell, each under a name by which it is
 * later opened, found or closed. Windows are built from the context given here, while commands are
 * functions that run when chosen. The same names link a table to the windows over it, so that code
 * holding only the context can have them closed through closeWindowsOf. They also let the saving
 * of cards find an open editor and follow its row order.
 */
#include "tizoc/core/forms/core_windows.h"

#include "platform/base/files.h"
#include "platform/ui/about_box.h"
#include "platform/ui/calculator.h"
#include "shared/forms/load_graph_form.h"
#include "shared/forms/shared_windows.h"
#include "tizoc/core/branches/upkeep.h"
#include "tizoc/core/exchange/cards.h"
#include "tizoc/core/exchange/transfers.h"
#include "tizoc/core/forms/balance_flags_form.h"
#include "tizoc/core/forms/branch_editor.h"
#include "tizoc/core/forms/catalogue_forms.h"
#include "tizoc/core/forms/energies_form.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/core/forms/main_form.h"
#include "tizoc/core/forms/node_editor.h"
#include "tizoc/core/forms/register_forms.h"
#include "tizoc/core/forms/settings_form.h"

#include <QHash>

namespace tiz::tizoc {

namespace {

/// The windows that cannot outlive the rows of a table, by the table's name.
QStringList windowsOver(const TableBase& table) {
    // Built once, on the first call. The keys must match the names that the tables report, and a
    // new window that shows rows of one of these tables belongs in its list.
    static const QHash<QString, QStringList> windows{
        {"uzl", {window::nodes, window::energies, window::designDay, window::nodeCard, window::flowViewer}},
        {"vtv", {window::branches, window::branchCard}},
        {"name_r", {window::districts, window::telemetryRegimes}},
        {"korona", {window::corona}},
        {"arx_pot", {window::archive}},
        {"kat_lines", {window::wires}},
        {"kat_tr", {window::transformers}},
    };
    // A table without an entry gives an empty list, so no window is closed for it.
    return windows.value(table.name());
}

/// The network in the order of its open editors, and otherwise as stored.
Network networkAsShown(const Shell& shell, const Tables& tables) {
    const auto* nodes = shell.find<NodeEditor>(window::nodes);
    // Looked up as the base class because the name may belong to the branch editor or to the
    // balance flags form, and both give their order through BranchWindow.
    const auto* branches = shell.find<BranchWindow>(window::branches);
    return {tables.uzl.rows(nodes ? nodes->order() : tables.uzl.ids()),
            tables.vtv.rows(branches ? branches->order() : tables.vtv.ids())};
}

/// Every choice opens one more box, so each needs a name of its own.
void openAboutBox(Shell& shell) {
    // Takes the first free name: with the plain name and number 2 open, the next box gets 3. A
    // number freed by closing a box is used again.
    QString name = shared::window::about;
    for (int number = 2; shell.isOpen(name); ++number)
        name = shared::window::about + QString::number(number);
    shell.open<AboutBox>(name, "О программе ТИЗ-ОС-нр",
                         "Программа расчета потерь электроэнергии в основных сетях");
}

void addWindows(Shell& shell, Context& context) {
    shell.addWindow<MainForm>(window::main, context);
    shell.addWindow<SettingsForm>(window::settings, context);
    shell.addWindow<NodeEditor>(window::nodes, context);
    shell.addWindow<BranchEditor>(window::branches, context);
    // A command rather than a window of its own, because the form opens under the name already
    // registered for the branch editor. That shared name is what keeps the two from being open
    // together and lets closing by table reach either.
    shell.addCommand(window::balanceFlags, [&] { shell.open<BalanceFlagsForm>(window::branches, context); });
    shell.addWindow<EnergiesForm>(window::energies, context);
    shell.addWindow<WireCatalogueForm>(window::wires, context);
    shell.addWindow<TransformerCatalogueForm>(window::transformers, context);
    shell.addWindow<DistrictsForm>(window::districts, context);
    shell.addWindow<DistrictRangesForm>(window::districtRanges, context);
    shell.addWindow<CharacteristicsForm>(window::characteristics, context);
    // This form is shared, so it gets just the folder and the table it works on instead of the
    // whole context.
    shell.addWindow<LoadGraphForm>(shared::window::loadGraphs, context.folder, context.tables.tip_gr);
    shell.addWindow<Calculator>(shared::window::calculator);
}

// The functions hold the shell and the context by reference, so both must outlive the commands.
void addCommands(Shell& shell, Context& context) {
    shell.addCommand(window::readCards, [&] { read_cdu(context); });
    // The order is taken when the command runs, not at registration, so the cards follow the
    // sorting in the editors at that moment.
    shell.addCommand(window::saveCards, [&] { save_cdu(context, networkAsShown(shell, context.tables)); });
    shell.addCommand(window::takeDiagram, [&] { read_graf(context); });
    shell.addCommand(window::takeArchive, [&] { go_arx(context); });
    shell.addCommand(window::nameBranches, [&] { go_nazv(context); });
    shell.addCommand(window::emptyNetwork, [&] { bd_null(context); });
    shell.addCommand(shared::window::about, [&] { openAboutBox(shell); });
    shell.addCommand(shared::window::manual, [&] {
        // When the manual is not found the command does nothing.
        if (const auto manual = findFile(context.folder.filePath("Руководство ТИЗ-ОС.doc")))
            context.user.showDocument(*manual);
    });
}

} // namespace

void addCoreWindows(Shell& shell, Context& context) {
    addWindows(shell, context);
    addCommands(shell, context);
    // The callback refers to the shell, so it must not be called once the shell is gone.
    context.closeWindowsOf = [&shell](const TableBase& table) {
        for (const QString& name : windowsOver(table))
            shell.close(name);
    };
}

} // namespace tiz::tizoc
