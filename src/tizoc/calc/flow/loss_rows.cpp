/*
 * Does the arithmetic on rows of the power-loss table: adding them up, splitting them by district
 * and deriving totals. The larger totals are built from the smaller ones, so a change to
 * `lineLosses` also reaches `loadLosses` and `activeLosses`.
 */
#include "tizoc/calc/flow/loss_rows.h"

#include "tizoc/core/rows/flow_results.h"

namespace tiz::tizoc {

void addPowers(PowerLosses& sum, const PowerLosses& row) {
    using L = PowerLosses;
    // A figure missing from this list silently stays out of all sums. The keys, the caption and
    // the method number of `sum` are left alone.
    for (double L::*figure : {&L::pot_ppl, &L::pot_pql, &L::pot_ppt, &L::pot_pqt, &L::pot_pxx, &L::pot_piz,
                              &L::pot_ql,  &L::pot_qt,  &L::pot_qxx, &L::gen_ql,  &L::pot_kor, &L::p_per,
                              &L::q_per,   &L::p_nag,   &L::q_nag,   &L::p_gen,   &L::q_gen,   &L::dp_bal,
                              &L::dq_bal,  &L::otp_bal, &L::otq_bal, &L::xxp_bal, &L::xxq_bal})
        sum.*figure += row.*figure;
}

PowerLosses sumOf(const std::vector<PowerLosses>& rows) {
    PowerLosses sum;
    for (const PowerLosses& row : rows)
        addPowers(sum, row);
    return sum;
}

std::vector<std::vector<PowerLosses>> byDistrict(const std::vector<PowerLosses>& rows) {
    std::vector<std::vector<PowerLosses>> districts;
    for (const PowerLosses& row : rows) {
        // Only neighbouring rows are compared: districts 1, 1, 2, 1 give three groups. No group
        // stays empty, so `front()` is valid.
        if (districts.empty() || districts.back().front().n_podr != row.n_podr)
            districts.emplace_back();
        districts.back().push_back(row);
    }
    return districts;
}

double lineLosses(const PowerLosses& row) {
    return row.pot_ppl + row.pot_pql;
}

double transformerLosses(const PowerLosses& row) {
    return row.pot_ppt + row.pot_pqt;
}

double loadLosses(const PowerLosses& row) {
    return lineLosses(row) + transformerLosses(row);
}

double reactiveLoadLosses(const PowerLosses& row) {
    return row.pot_ql + row.pot_qt;
}

double activeLosses(const PowerLosses& row) {
    return loadLosses(row) + row.pot_pxx + row.pot_kor;
}

double reactiveLosses(const PowerLosses& row) {
    // The result can be negative: 5 + 1 - 8 = -2.
    return reactiveLoadLosses(row) + row.pot_qxx - row.gen_ql;
}

} // namespace tiz::tizoc
