/*
 * Lists the columns of a variant run, arrays included.
 */
#include "tizoc/core/rows/variant_run.h"

namespace tiz::tizoc {

void VariantRun::declare(Columns& list) const {
    COLUMNS(list, n_ras, psum, uzel, p, dp_xx, dp_load, p_sum);
    // The number stands inside these names, so each is built here: i = 0 gives `r1_pot`, i = 8
    // `r9_pot`.
    for (int i = 0; i < countedDistrictCount; ++i)
        list.add(qPrintable(QString("r%1_pot").arg(i + 1)), 0, r_pot[i]);
    COLUMNS(list, pt);
}

} // namespace tiz::tizoc
