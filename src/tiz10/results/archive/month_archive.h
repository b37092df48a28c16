#pragma once

#include "platform/tables/key_chain.h"

#include <QStringList>

/// The monthly loss archive `arx_pot`. Its unit is a district's month: the rows of the district, its centres
/// and its feeders under one tag, which are written and deleted together.
namespace tiz::tiz10 {

struct Context;
struct Tables;

/// Archives the district's results as the tables hold them, under the month of the settings. False when that
/// month is archived already and the user keeps it.
bool archiveMonth(Context& context, const KeyChain& district);

/// The period list of an enterprise, a district or a centre.
QStringList archivedMonths(const Tables& tables, const KeyChain& object, int year);

void deleteMonth(Tables& tables, const KeyChain& district, const QString& tag);

/// Scales the archived base month to the supply `wm1` of each month before it in the year. What the archive
/// held for those months is replaced.
void deriveEarlierMonths(Context& context, const KeyChain& district, int baseMonth, int year);

/// After a question, replaces the supplies entered for the feeders and centres of an enterprise or a district
/// with their sums over the twelve archived months, taken back to entered figures, so that the next
/// calculation corrects them by `pk_nagr` once. An object that was never archived gets 0.
void formAnnualEnergies(Context& context, const KeyChain& scope, int year);

} // namespace tiz::tiz10
