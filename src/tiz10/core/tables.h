#pragma once

#include "platform/tables/table.h"
#include "shared/error_log.h"
#include "shared/load_graph.h"
#include "tiz10/core/rows/catalogues.h"
#include "tiz10/core/rows/objects.h"
#include "tiz10/core/rows/reports.h"
#include "tiz10/core/rows/schemes.h"
#include "tiz10/core/rows/settings.h"

namespace tiz::tiz10 {

/// The record of `comm_inf` that holds the period and the options.
constexpr RowId settingsRecord = 1;

/// The tables of a working folder. Rows of an object are found by its key:
/// `uch_fid.under(feeder.feederKey())`.
struct Tables {
    explicit Tables(Folder& workingFolder);

    Folder& folder;

    Table<Enterprise> pes{folder, "pes"};
    Table<District> res{folder, "res"};
    Table<Centre> zentr{folder, "zentr"};
    Table<Feeder> fider{folder, "fider"};
    Table<Line04> fid04{folder, "fid04"};

    Table<FeederSection> uch_fid{folder, "uch_fid"};
    Table<FeederNode> uch_uzf{folder, "uch_uzf"};
    Table<LineSection> uch_04{folder, "uch_04"};
    Table<LineNode> uch_u04{folder, "uch_u04"};

    Table<Wire> kat_lin{folder, "kat_lin"};
    Table<Transformer> kat_tran{folder, "kat_tran"};
    Table<LoadGraph> tip_gr{folder, "tip_gr"};
    Table<Settings> comm_inf{folder, "comm_inf"};

    Table<LossReportRow> poten{folder, "poten"};
    Table<MonthArchiveRow> arx_pot{folder, "arx_pot"};
    Table<PeriodArchiveRow> arx_zp{folder, "arx_zp"};
    Table<MessageLine> err_inf{folder, "err_inf"};
    Table<LoggedError> save_err{folder, "save_err"};

    // The diagram's clipboard, for fragments of feeders and of 0.4 kV lines.
    Table<FeederNode> buffu{folder, "buffu"};
    Table<FeederSection> buffv{folder, "buffv"};
    Table<LineNode> buf4u{folder, "buf4u"};
    Table<LineSection> buf4v{folder, "buf4v"};
};

} // namespace tiz::tiz10
