/*
 * Lists the columns of energy loss rows, where a row stamped with method and month extends the
 * plain one.
 */
#include "tizoc/core/rows/energy_losses.h"

namespace tiz::tizoc {

void EnergyLosses::declare(Columns& list) const {
    TEXT_COLUMNS(list, 5, nomer);
    TEXT_COLUMNS(list, 50, n_unom);
    COLUMNS(list, pot_ple, pot_ple1, pot_pte, pot_pte1, pot_pxx, pot_pxx1, pot_piz, pot_kor, pot_kor1,
            pot_sum, pot_sum1, potqsum, sum_pl, sum_ql, sum_pg, sum_qg, sum_dp, sum_dq, sum_otp, sum_otq,
            k_print);
}

void MethodTotal::declare(Columns& list) const {
    // The qualified call puts the inherited columns first; without the qualifier this method would
    // call itself.
    EnergyLosses::declare(list);
    COLUMNS(list, nom_ras);
    TEXT_COLUMNS(list, 7, mec_god);
    COLUMNS(list, t_miss);
}

} // namespace tiz::tizoc
