#pragma once

#include "platform/tables/folder.h"
#include "platform/tables/table.h"
#include "shared/error_log.h"
#include "shared/load_graph.h"
#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/catalogues.h"
#include "tizoc/core/rows/energy_losses.h"
#include "tizoc/core/rows/flow_results.h"
#include "tizoc/core/rows/method_inputs.h"
#include "tizoc/core/rows/node.h"
#include "tizoc/core/rows/registers.h"
#include "tizoc/core/rows/saved_regimes.h"
#include "tizoc/core/rows/settings.h"
#include "tizoc/core/rows/summary_row.h"
#include "tizoc/core/rows/telemetry.h"
#include "tizoc/core/rows/variant_run.h"

namespace tiz::tizoc {

/// The tables of a working folder of `tizoc`.
struct Tables {
    Folder& folder;

    // The network, and the working copies on which calculations run and leave their results.
    Table<Node> uzl{folder, "uzl"};
    Table<Branch> vtv{folder, "vtv"};
    Table<Node> tmpuzl{folder, "tmpuzl"};
    Table<Branch> tmpvtv{folder, "tmpvtv"};

    // Settings, registers and catalogues.
    Table<Settings> comm_inf{folder, "comm_inf"};
    Table<RegisterRow> name_r{folder, "name_r"};
    Table<DistrictRange> raion{folder, "raion"};
    Table<LoadCharacteristic> stat_xar{folder, "stat_xar"};
    Table<Wire> kat_lines{folder, "kat_lines"};
    Table<TransformerType> kat_tr{folder, "kat_tr"};
    Table<LoadGraph> tip_gr{folder, "tip_gr"};

    // Inputs of the loss methods. The file of `korona` also marks the folder as ours.
    Table<CoronaGroup> korona{folder, "korona"};
    Table<Outage> linotkl{folder, "linotkl"};
    Table<TelemetrySet> nabor_ti{folder, "nabor_ti"};
    Table<TelemetryRegime> peretok{folder, "peretok"};

    // Results of the last calculation.
    Table<BranchEndFlow> potoki{folder, "potoki"};
    Table<BranchEndFlow> tmp{folder, "tmp"}; ///< the nodes of `tmpuzl`, each followed by its `potoki`
    Table<PowerLosses> poteri{folder, "poteri"};
    Table<LogLine> err_tab{folder, "err_tab"};
    Table<EnergyLosses> poten{folder, "poten"};
    Table<MethodTotal> potsum{folder, "potsum"};
    Table<VariantRun> nxpe{folder, "nxpe"};
    Table<SummaryRow> sum_sys{folder, "sum_sys"};

    // Results that are kept.
    Table<MethodTotal> arx_pot{folder, "arx_pot"};
    Table<SavedRegime> menu_reg{folder, "menu_reg"};
    Table<RegimeNode> regu{folder, "regu"};
    Table<RegimeBranch> regv{folder, "regv"};

    // The clipboard of the diagram editor.
    Table<Node> buffu{folder, "buffu"};
    Table<Branch> buffv{folder, "buffv"};

    Table<LoggedError> save_err{folder, "save_err"};
};

} // namespace tiz::tizoc
