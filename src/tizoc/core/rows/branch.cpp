/*
 * Declares the columns of a branch and of its calculated results, and clears those results that
 * belong to a single regime. A branch lists its own columns first and then adds the results
 * through the base declaration.
 */
#include "tizoc/core/rows/branch.h"

#include <initializer_list>

namespace tiz::tizoc {

void BranchResults::declare(Columns& list) const {
    COLUMNS(list, potok_p, potok_q, potok_pm, potok_qm, potokwp, potokwq, potokwpm, potokwqm, pot_p, pot_q,
            pot_px, pot_qx, pot_w, pot_wq, pot_wx, pot_wqx, tok, gen_p, gen_q);
}

void BranchResults::clearRegime() {
    // Starts from fresh results, copies the eight energies over and assigns the whole back, so a
    // field not listed returns to its initial value. An energy field added later must join this
    // list to survive. The branch's own data are not touched.
    BranchResults energies;
    for (double BranchResults::*energy :
         {&BranchResults::potokwp, &BranchResults::potokwq, &BranchResults::potokwpm,
          &BranchResults::potokwqm, &BranchResults::pot_w, &BranchResults::pot_wq, &BranchResults::pot_wx,
          &BranchResults::pot_wqx})
        energies.*energy = this->*energy;
    *this = energies;
}

void Branch::declare(Columns& list) const {
    KEY_COLUMNS(list, npl);
    REQUIRED_COLUMNS(list, nvn, nvk);
    TEXT_COLUMNS(list, 82, name_vet);
    COLUMNS(list, n_r, otkl);
    COLUMNS(list, r_vet, x_vet, g_vet, b_vet, kt1, kt2);
    TEXT_COLUMNS(list, 6, unom);
    TEXT_COLUMNS(list, 32, marka);
    COLUMNS(list, dlina);
    TEXT_COLUMNS(list, 32, mark1);
    COLUMNS(list, dlin1);
    TEXT_COLUMNS(list, 32, mark2);
    COLUMNS(list, dlin2);
    TEXT_COLUMNS(list, 32, mark3);
    COLUMNS(list, dlin3, s_prov, sw_l);
    COLUMNS(list, sotp, spot);
    TEXT_COLUMNS(list, 6, uotp);
    COLUMNS(list, line_pol, diff_h, diff_v, diff_h2, diff_v2, text_h, text_v, pr_text);
    BranchResults::declare(list);
}

} // namespace tiz::tizoc
