/*
 * Converts calculated feeders, centres and districts into the common row that the archives store.
 * What differs between the levels is how the supplied energies are filled in.
 */
#include "tiz10/results/archive/archived_losses.h"

#include "tiz10/calc/totals/reported_feeder.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {

ObjectLosses archivedLosses(const Feeder& feeder, const Options& options) {
    ObjectLosses row = reportedFeeder(feeder, options);
    // A feeder with a non-zero `sost` keeps its `enerp` but contributes 0 to `enerps`.
    row.enerps = feeder.sost ? 0 : row.enerp;
    return row;
}

ObjectLosses archivedLosses(const Centre& centre, const Options& options) {
    auto row = convertRow<ObjectLosses>(centre);
    // Replaces the entered value that the conversion copied with the corrected one.
    row.ener_stor = options.corrected(centre.ener_stor);
    return row;
}

ObjectLosses archivedLosses(const District& district) {
    auto row = convertRow<ObjectLosses>(district);
    row.enerps = row.enerp;
    return row;
}

void announceWhenStored(Context& context, const QString& notice) {
    context.folder.commit();
    context.user.notice(notice, 1);
}

} // namespace tiz::tiz10
