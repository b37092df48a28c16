/*
 * Bulk changes to the node table, chiefly the conversion between energies over a period and loads.
 * Both directions use the same hours, so one undoes the other while the period and fill factor
 * stay the same. The two functions that ask the user return before any change when refused.
 */
#include "tizoc/core/nodes.h"

#include "tizoc/core/context.h"
#include "tizoc/core/editing.h"
#include "tizoc/core/registers.h"

#include <algorithm>

namespace tiz::tizoc {

namespace {

int districtOf(int node, const std::vector<DistrictRange>& ranges) {
    // Searches from the end so that a later range overrides an earlier one. With 1..100 for
    // district 1 followed by 50..60 for district 2, node 55 gets district 2 and node 70 district
    // 1.
    const auto last = std::find_if(ranges.rbegin(), ranges.rend(), [node](const DistrictRange& range) {
        return range.n_top <= node && node <= range.n_end;
    });
    return last == ranges.rend() ? otherDistrict : last->n_raion;
}

/// The hours in which the largest load would use up the energy of the period.
double hoursOfLargestLoad(const Context& context) {
    // For 30 days of 24 hours and a fill factor of 0.5 this is 360 hours, so 3600 thousand kWh
    // make a load of 10 MW. The result must not be zero where it divides.
    return context.period.pnday * hoursPerDay * context.options.pkzgr;
}

bool hasEnergy(const Node& node) {
    return node.wp_load != 0 || node.wq_load != 0 || node.wp_gen != 0 || node.wq_gen != 0;
}

} // namespace

void fillDefaultGraphs(Tables& tables) {
    changeAll(tables.uzl, [](Node& node) {
        for (int* graph : {&node.gr_pl, &node.gr_ql, &node.gr_pg, &node.gr_qg}) {
            if (*graph == 0)
                *graph = 1;
        }
    });
}

void applyDistrictRanges(Tables& tables) {
    const std::vector<DistrictRange> ranges = tables.raion.rows();
    changeAll(tables.uzl, [&](Node& node) { node.n_r = districtOf(node.n_uzl, ranges); });
    // Only the start node counts, so a branch between two districts belongs to the one it starts
    // in.
    changeAll(tables.vtv, [&](Branch& branch) { branch.n_r = districtOf(branch.nvn, ranges); });
}

EnergyTotals energyTotals(const Tables& tables) {
    EnergyTotals totals;
    for (const Node& node : tables.uzl) {
        totals.wp_load += node.wp_load;
        totals.wq_load += node.wq_load;
        totals.wp_gen += node.wp_gen;
        totals.wq_gen += node.wq_gen;
    }
    return totals;
}

void loadsFromEnergies(Context& context) {
    // Without this exit a network that has only loads would have them all overwritten with zeros.
    if (context.tables.uzl.firstWhere(hasEnergy) == noRow)
        return;
    const double hours = hoursOfLargestLoad(context);
    const double tg = context.options.ptg;
    changeAll(context.tables.uzl, [&](Node& node) {
        // Must precede the division below, which uses the filled value. Zero counts as missing:
        // 1000 of active energy at tan φ 0.4 gives 400, and an energy already entered stays.
        if (node.wq_load == 0)
            node.wq_load = node.wp_load * tg;
        if (node.wq_gen == 0)
            node.wq_gen = node.wp_gen * tg;
        node.p_load = node.wp_load / hours;
        node.q_load = node.wq_load / hours;
        node.p_gen = node.wp_gen / hours;
        node.q_gen = node.wq_gen / hours;
    });
}

bool energiesFromLoads(Context& context) {
    if (!context.user.agrees({"Заменить данные об энергиях?", "Вопрос"}))
        return false;
    const double hours = hoursOfLargestLoad(context);
    changeAll(context.tables.uzl, [&](Node& node) {
        node.wp_load = node.p_load * hours;
        node.wq_load = node.q_load * hours;
        node.wp_gen = node.p_gen * hours;
        node.wq_gen = node.q_gen * hours;
    });
    return true;
}

bool recalculateReactiveEnergies(Context& context) {
    if (!context.user.agrees({"Заменить данные о реактивной энергии?", "Вопрос"}))
        return false;
    changeAll(context.tables.uzl, [&](Node& node) {
        // Unlike `loadsFromEnergies`, this replaces reactive energies that are not zero;
        // generation and loads stay as they are.
        if (node.pr_q)
            node.wq_load = node.wp_load * context.options.ptg;
    });
    return true;
}

} // namespace tiz::tizoc
