#pragma once

#include "tiz10/core/catalogues.h"
#include "tiz10/core/rows/objects.h"

#include <QStringList>

namespace tiz::tiz10 {

struct Context;

/// What the 0.4 kV calculation needs to know besides the tables.
struct LowVoltageTask {
    const Catalogue<Wire>& wires;
    int kol_day = 0;   ///< days of the period
    int pras_doli = 0; ///< the feeder's LowVoltageSupply
};

/// Shares the feeder's 0.4 kV supply, its entered `ener04` corrected by `pk_nagr`, among its lines and
/// calculates each by its own method. Stores the lines' results and puts their totals into `feeder`. Remarks
/// go to `log`, under the feeder's heading.
void fid04(Context& context, Feeder& feeder, const LowVoltageTask& task, QStringList& log);

/// The 0.4 kV calculation of one feeder by itself, on the results of its last full calculation: empties the
/// messages, calculates for the period of the settings, and previews the layout `fid04`, then the messages.
/// `pras_doli` is the LowVoltageSupply to calculate with.
void calculateAndReportLines(Context& context, const KeyChain& feeder, int pras_doli);

/// Keeps nothing of an earlier calculation in the 0.4 kV lines of a feeder that is not calculated.
void clearLineResults(Table<Line04>& lines, const KeyChain& feeder);

/// The remark on a feeder that has a 0.4 kV supply but no lines.
QString missingLinesMessage();

} // namespace tiz::tiz10
