#pragma once

#include "tiz10/calc/totals/loss_summary.h"
#include "tiz10/core/rows/schemes.h"

#include <vector>

/// The result workbooks. Each replaces its file in the working folder and is handed to the user's spreadsheet
/// program; a file that cannot be replaced is the access Fault. None calculates losses anew.
namespace tiz::tiz10 {

/// "Потери <enterprise>": losses by district, the structure and the parameters of the networks.
void pesxls(Context& context, const ObjectPath& enterprise);

/// "Потери <enterprise>-<district>": losses down to every line section and transformer.
void respxls(Context& context, const ObjectPath& district);

/// "Сети <enterprise>-<district>": what the networks consist of.
void resxls(Context& context, const ObjectPath& district);

/// "Потери <district>-<centre>": losses, feeders and voltage regulation of a supply centre.
void xcentre(Context& context, const ObjectPath& centre);

/// "Архив <object>": the three loss forms of archived months.
void writeMonthArchiveWorkbook(Context& context, const LossSummary& summary);

/// "Потери <district>-<centre> за период": the three loss forms of a centre's non-standard period.
void writePeriodWorkbook(Context& context, const LossSummary& summary);

/// "Архив <district>-<centre> за период": the same for a period of the centre's own archive.
void writePeriodArchiveWorkbook(Context& context, const LossSummary& summary);

/// "Участки фидера <name>": the sections of a feeder with their results, in the order given.
void xuchf(Context& context, const ObjectPath& feeder, const std::vector<FeederSection>& sections);

/// "Участки линии <name>": the same for a 0.4 kV line, phase by phase.
void xuchl(Context& context, const ObjectPath& line, const std::vector<LineSection>& sections);

} // namespace tiz::tiz10
