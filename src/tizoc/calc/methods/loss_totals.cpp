/*
 * Sums rows of energy losses by their key `nomer`: `add` folds each row into a map entry, and
 * `rows` copies the entries out, leaving the sums in place so that more rows can follow.
 */
#include "tizoc/calc/methods/loss_totals.h"

#include <array>

namespace tiz::tizoc {
namespace {

using Row = EnergyLosses;
constexpr std::array figures = {&Row::pot_ple,  &Row::pot_ple1, &Row::pot_pte, &Row::pot_pte1, &Row::pot_pxx,
                                &Row::pot_pxx1, &Row::pot_piz,  &Row::pot_kor, &Row::pot_kor1, &Row::pot_sum,
                                &Row::pot_sum1, &Row::potqsum,  &Row::sum_pl,  &Row::sum_ql,   &Row::sum_pg,
                                &Row::sum_qg,   &Row::sum_dp,   &Row::sum_dq,  &Row::sum_otp,  &Row::sum_otq};

} // namespace

void LossTotals::add(const EnergyLosses& row) {
    const auto [total, isFirst] = byKey_.try_emplace(row.nomer, row);
    // The new entry already holds this row, so adding its figures again would count them twice.
    if (isFirst)
        return;
    for (const auto figure : figures)
        total->second.*figure += row.*figure;
}

std::vector<EnergyLosses> LossTotals::rows() const {
    std::vector<EnergyLosses> result;
    result.reserve(byKey_.size());
    for (const auto& [key, total] : byKey_)
        result.push_back(total);
    return result;
}

} // namespace tiz::tizoc
