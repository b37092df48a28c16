/*
 * Turns the levels, node groups and controlled branches of the register table into variants of one
 * network. The constructor reads the registers once, variants() combines the levels, prepare()
 * scales a copy of the network and begins its result row, and record() completes that row from the
 * solved flow. Nothing in the plan changes after construction, so the variants do not affect one
 * another. Factor 0 is the total load, and factor g + 1 is the generation of group g.
 */
#include "tizoc/calc/variants/variant_plan.h"

#include "platform/base/numbers.h"
#include "platform/base/units.h"
#include "tizoc/calc/flow/loss_rows.h"
#include "tizoc/calc/flow/power_flow.h"

#include <algorithm>
#include <numeric>

namespace tiz::tizoc {
namespace {

constexpr double asEntered = 100; ///< %

// A district without rows gives a sum of zeros.
PowerLosses districtSum(const std::vector<PowerLosses>& poteri, int district) {
    PowerLosses sum;
    for (const PowerLosses& row : poteri) {
        if (row.n_podr == district)
            addPowers(sum, row);
    }
    return sum;
}

} // namespace

VariantPlan::VariantPlan(const RegisterTable& name_r, Network network)
    : network_(std::move(network)), districts_(markedDistricts(name_r)),
      controlledStarts_(registers::controlledStarts.values(name_r)),
      controlledEnds_(registers::controlledEnds.values(name_r)) {
    // record() uses the positions in this list as indices into the result row, so marked districts
    // beyond the limit are left out of the losses.
    districts_.resize(std::min<size_t>(districts_.size(), countedDistrictCount));
    for (int level = 0; level < levelCount; ++level)
        smallFactors_[level] = registers::smallFactors[level].values(name_r);

    percents_[0] = {asEntered, registers::loadLevels.get(name_r, 1), registers::loadLevels.get(name_r, 2)};
    const NodeIndex index(network_.nodes);
    for (int group = 0; group < nodeGroupCount; ++group) {
        percents_[group + 1] = {asEntered, registers::secondGenerationLevels.get(name_r, group + 1),
                                registers::thirdGenerationLevels.get(name_r, group + 1)};
        for (const double number : registers::nodeGroups[group].values(name_r)) {
            // Places are kept rather than pointers, because prepare() applies them to a fresh copy
            // of the nodes.
            const std::optional<size_t> place = index.placeOf(roundToInt(number));
            // A zero is an empty cell, and a number that names no node is skipped.
            if (number != 0 && place)
                groups_[group].push_back(*place);
        }
    }
}

// Begins with one variant of all zeros and expands it factor by factor. With load levels of 100,
// 90 and 110 %, a last group at 100, 80 and 100 % and the other groups at 100 %, there are 3 × 2 =
// 6 variants.
std::vector<Variant> VariantPlan::variants() const {
    std::vector<Variant> variants(1);
    for (size_t factor = 0; factor < percents_.size(); ++factor) {
        // The exchange hands the list so far to the loop and leaves an empty one to be filled with
        // its expansions.
        for (Variant variant : std::exchange(variants, {})) {
            for (int level = 0; level < levelCount; ++level) {
                variant[factor] = level;
                // Level 0 is kept even though it is 100 %; otherwise a factor with no other level
                // would empty the list.
                if (level == 0 || percents_[factor][level] != asEntered)
                    variants.push_back(variant);
            }
        }
    }
    return variants;
}

std::pair<Network, VariantRun> VariantPlan::prepare(const Variant& variant) const {
    Network network = network_;
    VariantRun run;
    run.psum = percents_[0][variant[0]];
    for (Node& node : network.nodes) {
        node.p_load *= run.psum / asEntered;
        node.q_load *= run.psum / asEntered;
    }
    for (int group = 0; group < nodeGroupCount; ++group) {
        run.uzel[group] = percents_[group + 1][variant[group + 1]];
        for (const size_t place : groups_[group]) {
            Node& node = network.nodes[place];
            node.p_gen *= run.uzel[group] / asEntered;
            node.q_gen *= run.uzel[group] / asEntered;
            // Summed after scaling: nodes of 50 and 30 at 80 % give 64.
            run.p[group] += node.p_gen;
        }
    }
    return {std::move(network), run};
}

void VariantPlan::record(const Variant& variant, const FlowResult& result, VariantRun& run) const {
    const std::vector<double>& smallFactors = smallFactors_[variant[0]];
    PowerLosses counted;
    for (size_t j = 0; j < districts_.size(); ++j) {
        const PowerLosses district = districtSum(result.poteri, districts_[j]);
        // Element 0 of the small factors belongs to all counted districts together, hence j + 1.
        run.r_pot[j] = loadLosses(district) - smallFactors[j + 1] / kilo;
        addPowers(counted, district);
    }
    // The common factor is subtracted here, not the sum of the district ones, so `dp_load` equals
    // the sum of `r_pot` only where smallFactorImbalance() is 0.
    run.dp_load = loadLosses(counted) - smallFactors.front() / kilo;
    run.dp_xx = counted.pot_pxx;
    run.p_sum = counted.p_nag + run.dp_load + run.dp_xx;
    recordFlows(result, run);
}

void VariantPlan::recordFlows(const FlowResult& result, VariantRun& run) const {
    for (int i = 0; i < controlledBranchCount; ++i) {
        // A zero start marks an unused place, whose flow keeps its initial value.
        if (controlledStarts_[i] == 0)
            continue;
        const auto end = std::ranges::find_if(result.potoki, [&](const BranchEndFlow& flow) {
            // Both ends must match in the given order; the same branch entered the other way round
            // selects the flow at its other end.
            return flow.n_uzl == controlledStarts_[i] && flow.nvk == controlledEnds_[i];
        });
        if (end != result.potoki.end())
            run.pt[i] = end->potok_p;
    }
}

double smallFactorImbalance(const RegisterTable& name_r, int level) {
    const std::vector<double> factors = registers::smallFactors[level].values(name_r);
    // Factors of 10, 4 and 5 give 1; the result is negative when the districts add up to more than
    // the whole.
    return factors.front() - std::accumulate(factors.begin() + 1, factors.end(), 0.0);
}

} // namespace tiz::tizoc
