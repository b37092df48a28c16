#include "tiz10/results/archive/archived_losses.h"

#include "tiz10/core/context.h"

namespace tiz::tiz10 {

ObjectLosses archivedLosses(const Feeder& feeder, double pk_nagr) {
    auto row = convertRow<ObjectLosses>(feeder);
    row.enerp *= pk_nagr;
    row.enerps = feeder.sost ? 0 : row.enerp;
    row.sum_tr = feeder.st_bal;
    row.sum_lin = feeder.dl_bal;
    row.p04 =
        feeder.p_sum * feeder.dola04 / 100; // the given share, where the roll-ups take the calculated one
    row.dwp041 = feeder.dp041;
    return row;
}

ObjectLosses archivedLosses(const Centre& centre, double pk_nagr) {
    auto row = convertRow<ObjectLosses>(centre);
    row.ener_stor *= pk_nagr;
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
