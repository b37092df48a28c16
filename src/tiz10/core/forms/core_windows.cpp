/*
 * Registers the windows and commands of the data core with the shell, each under the name by which
 * it is later opened. Forms are registered by type together with the objects they work on, while
 * actions that need code of their own are registered as lambdas.
 */
#include "tiz10/core/forms/core_windows.h"

#include "platform/base/files.h"
#include "platform/ui/about_box.h"
#include "platform/ui/calculator.h"
#include "platform/ui/shell.h"
#include "shared/forms/load_graph_form.h"
#include "shared/forms/shared_windows.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/navigator_form.h"
#include "tiz10/core/forms/other_database_form.h"
#include "tiz10/core/forms/settings_form.h"
#include "tiz10/core/forms/transformer_form.h"
#include "tiz10/core/forms/wire_form.h"

namespace tiz::tiz10 {
namespace {

void sHelp(Context& context) {
    // When the manual is not found in the working folder, the command does nothing.
    if (const auto manual = findFile(context.folder.filePath("Руководство ТИЗ-10.doc")))
        context.user.showDocument(*manual);
}

} // namespace

void addCoreWindows(Shell& shell, Context& context, CopyBuffer& buffer) {
    shell.addWindow<NavigatorForm>(window::navigator, context, buffer);
    shell.addWindow<SettingsForm>(window::settings, context);
    shell.addWindow<WireForm>(window::wires, context);
    shell.addWindow<TransformerForm>(window::transformers, context);
    shell.addWindow<LoadGraphForm>(shared::window::loadGraphs, context.folder, context.tables.tip_gr);
    shell.addWindow<Calculator>(shared::window::calculator);
    // The lambda keeps references, not copies, so the shell, the context and the copy buffer must
    // all exist for as long as the command can be called.
    shell.addCommand(window::addData, [&] { add_inf(shell, context, buffer); });
    shell.addCommand(shared::window::manual, [&context] { sHelp(context); });
    shell.addCommand(shared::window::about, [&shell] {
        shell.open<AboutBox>(shared::window::about, "О программе ТИЗ-10-нр",
                             "Программа расчета потерь электроэнергии в радиальных сетях 6-20 и 0.4 кВ",
                             "Редакция-C4");
    });
}

} // namespace tiz::tiz10
