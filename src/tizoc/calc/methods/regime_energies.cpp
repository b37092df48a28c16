/*
 * Converts the power losses of one regime into rows of energy losses. `poteri` walks the powers in
 * order and gives each non-empty one a row, either multiplied by the weights or as a share of
 * period energies, then adds supply, total and uncertainties. A running subtotal collects the rows
 * of a district and is closed when the district number changes, so the powers of one district must
 * be adjacent.
 */
#include "tizoc/calc/methods/regime_energies.h"

#include "tizoc/calc/flow/loss_rows.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tiz::tizoc {
namespace {

constexpr int subtotalDigit = 9;

// District 12 with digit 3 gives two spaces and "123". The padding makes keys of up to four
// district digits sort as text by district and then by digit, which puts the subtotal's 9 after
// the smaller digits.
QString rowKey(int district, int digit) {
    return QString::number(district).rightJustified(4) + QString::number(digit);
}

bool isEmpty(const PowerLosses& power) {
    return loadLosses(power) + power.pot_pxx + power.pot_piz + power.pot_kor + power.p_nag + power.p_gen == 0;
}

EnergyLosses classLosses(const PowerLosses& power, const RegimeWeights& weights, double coronaUncertainty) {
    EnergyLosses row;
    row.pot_ple = (power.pot_ppl + power.pot_pql) * weights.tx;
    row.pot_pte = (power.pot_ppt + power.pot_pqt) * weights.tx;
    row.pot_pxx = power.pot_pxx * weights.bt;
    row.pot_piz = power.pot_piz * weights.bt;
    row.pot_kor = power.pot_kor * weights.bt;
    // The uncertainty is capped at the loss itself: 0.5 MW over 100 h would be 50, but with a
    // corona loss of 30 the row gets 30.
    row.pot_kor1 = std::min(coronaUncertainty * weights.bt, row.pot_kor);
    row.potqsum = (power.pot_qxx - power.gen_ql) * weights.bt + (power.pot_ql + power.pot_qt) * weights.tx;
    row.sum_dp = power.dp_bal * weights.tx + power.xxp_bal * weights.bt;
    row.sum_dq = power.dq_bal * weights.tx + power.xxq_bal * weights.bt;
    return row;
}

// These figures are energies already, so they are scaled by a share and not by hours: a regime of
// 240 h in a period of 720 h takes a third.
EnergyLosses shareOfPeriodLosses(const PowerLosses& period, double share) {
    EnergyLosses row;
    row.pot_ple = period.pot_ppl * share;
    row.pot_pte = period.pot_ppt * share;
    row.pot_pxx = period.pot_pxx * share;
    row.pot_piz = period.pot_piz * share;
    return row;
}

void fillSupply(EnergyLosses& row, const PowerLosses& power, double hours) {
    row.sum_pl = power.p_nag * hours;
    row.sum_ql = power.q_nag * hours;
    row.sum_pg = power.p_per * hours;
    row.sum_qg = power.q_per * hours;
    row.sum_otp = power.otp_bal * hours;
    row.sum_otq = power.otq_bal * hours;
}

// Reads the finished losses of the row, `pot_kor1` included, so it must run after they are set and
// before the row joins the subtotal.
void fillTotalAndUncertainties(EnergyLosses& row, const RegimeWeights& weights) {
    row.pot_ple1 = row.pot_ple * weights.dxl;
    row.pot_pte1 = row.pot_pte * weights.dxt;
    row.pot_pxx1 = row.pot_pxx * weights.xx;
    row.pot_sum = row.pot_ple + row.pot_pte + row.pot_pxx + row.pot_kor + row.pot_piz;
    // `std::hypot` takes at most three arguments, hence the nesting. Uncertainties of 3, 4 and 0
    // give 5 inside, and a corona uncertainty of 12 with no insulation loss then gives 13.
    row.pot_sum1 = std::hypot(std::hypot(row.pot_ple1, row.pot_pte1, row.pot_pxx1), row.pot_kor1,
                              insulationUncertainty * row.pot_piz);
}

/// The rows of a district are independent, so their uncertainties add as squares. The balance terms belong
/// to single voltage classes and have no subtotal.
void addToSubtotal(EnergyLosses& subtotal, const EnergyLosses& row) {
    using Row = EnergyLosses;
    for (const auto value :
         {&Row::pot_ple, &Row::pot_pte, &Row::pot_pxx, &Row::pot_piz, &Row::pot_kor, &Row::pot_sum,
          &Row::potqsum, &Row::sum_pl, &Row::sum_ql, &Row::sum_pg, &Row::sum_qg})
        subtotal.*value += row.*value;
    // Taking the root row by row equals one root over all squares: rows with 3 and 4 give 5, not
    // 7.
    for (const auto uncertainty :
         {&Row::pot_ple1, &Row::pot_pte1, &Row::pot_pxx1, &Row::pot_kor1, &Row::pot_sum1})
        subtotal.*uncertainty = std::hypot(subtotal.*uncertainty, row.*uncertainty);
}

void closeDistrict(std::vector<EnergyLosses>& rows, int district, EnergyLosses subtotal) {
    // This also covers the first call, made before any row has been collected.
    if (subtotal.pot_sum <= 0)
        return;
    subtotal.nomer = rowKey(district, subtotalDigit);
    subtotal.n_unom = district == wholeNetworkDistrict ? "Всего по сети" : "Всего по району";
    subtotal.pot_kor1 = std::min(subtotal.pot_kor1, subtotal.pot_kor);
    subtotal.k_print = true;
    rows.push_back(std::move(subtotal));
}

} // namespace

std::vector<EnergyLosses> poteri(const std::vector<PowerLosses>& powers, const RegimeWeights& weights,
                                 double periodHours, const CoronaUncertainty& coronaUncertainty) {
    std::vector<EnergyLosses> rows;
    EnergyLosses subtotal;
    int district = 0;
    for (const PowerLosses& power : powers) {
        if (power.n_podr != district) {
            // The exchange hands over the finished subtotal and leaves an empty one for the next
            // district. It comes before the test for empty powers, so a district whose first entry
            // is empty still closes the one before.
            closeDistrict(rows, district, std::exchange(subtotal, {}));
            district = power.n_podr;
        }
        if (isEmpty(power))
            continue;
        EnergyLosses row = power.n_unom < extraLossesDigit
                               ? classLosses(power, weights, coronaUncertainty(district, power.n_unom))
                               : shareOfPeriodLosses(power, weights.bt / periodHours);
        row.nomer = rowKey(district, power.n_unom);
        row.n_unom = power.nazv;
        row.k_print = power.n_unom == inflowDigit;
        fillSupply(row, power, weights.tp);
        fillTotalAndUncertainties(row, weights);
        addToSubtotal(subtotal, row);
        rows.push_back(std::move(row));
    }
    // The last group is not closed, as no change of district follows it; the inflow that stands
    // there has no losses to sum.
    return rows;
}

bool isInflowRow(const EnergyLosses& row) {
    return row.nomer == rowKey(inflowDistrict, inflowDigit);
}

} // namespace tiz::tizoc
