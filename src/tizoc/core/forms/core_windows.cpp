#include "tizoc/core/forms/core_windows.h"

#include "platform/base/files.h"
#include "platform/ui/about_box.h"
#include "platform/ui/calculator.h"
#include "shared/forms/load_graph_form.h"
#include "tizoc/core/branches/upkeep.h"
#include "tizoc/core/exchange/cards.h"
#include "tizoc/core/exchange/transfers.h"
#include "tizoc/core/forms/balance_flags_form.h"
#include "tizoc/core/forms/branch_editor.h"
#include "tizoc/core/forms/catalogue_forms.h"
#include "tizoc/core/forms/energies_form.h"
#include "tizoc/core/forms/main_form.h"
#include "tizoc/core/forms/node_editor.h"
#include "tizoc/core/forms/register_forms.h"
#include "tizoc/core/forms/settings_form.h"

#include <QHash>

namespace tiz::tizoc {

namespace {

/// The windows that cannot outlive the rows of a table, by the table's name.
QStringList windowsOver(const TableBase& table) {
    static const QHash<QString, QStringList> windows{
        {"uzl", {"gruzl", "gridener", "xar_day", "vv_uzl", "grres"}},
        {"vtv", {"grvtv", "vv_vtv"}},
        {"name_r", {"name_rn", "obmen"}},
        {"korona", {"korona"}},
        {"arx_pot", {"read_arx"}},
        {"kat_lines", {"kat_lines"}},
        {"kat_tr", {"kat_tr"}},
    };
    return windows.value(table.name());
}

/// The network in the order of its open editors, and otherwise as stored.
Network networkAsShown(const Shell& shell, const Tables& tables) {
    const auto* nodes = shell.find<NodeEditor>("gruzl");
    const auto* branches = shell.find<BranchWindow>("grvtv");
    return {tables.uzl.rows(nodes ? nodes->order() : tables.uzl.ids()),
            tables.vtv.rows(branches ? branches->order() : tables.vtv.ids())};
}

/// Every choice opens one more box, so each needs a name of its own.
void openAboutBox(Shell& shell) {
    QString name = "inform";
    for (int number = 2; shell.isOpen(name); ++number)
        name = QString("inform%1").arg(number);
    shell.open<AboutBox>(name, "О программе ТИЗ-ОС-нр",
                         "Программа расчета потерь электроэнергии в основных сетях");
}

void addWindows(Shell& shell, Context& context) {
    shell.addWindow<MainForm>("main", context);
    shell.addWindow<SettingsForm>("comm_inf", context);
    shell.addWindow<NodeEditor>("gruzl", context);
    shell.addWindow<BranchEditor>("grvtv", context);
    shell.addCommand("otpvtv", [&] { shell.open<BalanceFlagsForm>("grvtv", context); });
    shell.addWindow<EnergiesForm>("gridener", context);
    shell.addWindow<WireCatalogueForm>("kat_lines", context);
    shell.addWindow<TransformerCatalogueForm>("kat_tr", context);
    shell.addWindow<DistrictsForm>("name_rn", context);
    shell.addWindow<DistrictRangesForm>("grraion", context);
    shell.addWindow<CharacteristicsForm>("grstat", context);
    shell.addWindow<LoadGraphForm>("tip_gr", context.folder, context.tables.tip_gr);
    shell.addWindow<Calculator>("calculator");
}

void addCommands(Shell& shell, Context& context) {
    shell.addCommand("read_cdu", [&] { read_cdu(context); });
    shell.addCommand("save_cdu", [&] { save_cdu(context, networkAsShown(shell, context.tables)); });
    shell.addCommand("read_graf", [&] { read_graf(context); });
    shell.addCommand("go_arx", [&] { go_arx(context); });
    shell.addCommand("go_nazv", [&] { go_nazv(context); });
    shell.addCommand("bd_null", [&] { bd_null(context); });
    shell.addCommand("inform", [&] { openAboutBox(shell); });
    shell.addCommand("sHelp", [&] {
        if (const auto manual = findFile(context.folder.filePath("Руководство ТИЗ-ОС.doc")))
            context.user.openFile(*manual);
    });
}

} // namespace

void addCoreWindows(Shell& shell, Context& context) {
    addWindows(shell, context);
    addCommands(shell, context);
    context.closeWindowsOf = [&shell](const TableBase& table) {
        for (const QString& name : windowsOver(table))
            shell.close(name);
    };
}

} // namespace tiz::tizoc
