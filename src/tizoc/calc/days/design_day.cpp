/*
 * Turns the energy of a period into the power of one hour: energy per day times the hour's share
 * in a typical graph. The shares are worked out once on construction, so later changes to the
 * graphs do not reach an existing object.
 */
#include "tizoc/calc/days/design_day.h"

#include "tizoc/core/context.h"

namespace tiz::tizoc {
namespace {

constexpr double flatShare = 1.0 / loadGraphSteps;

/// The stored sum `stsum` is stale after an import, and few graphs carry a divisor `stmax` at all.
std::array<double, loadGraphSteps> hourlyShares(const LoadGraph& graph) {
    const double sum = graph.sumOfSteps();
    const double divisor = graph.stmax == 0 ? 1 : graph.stmax;
    std::array<double, loadGraphSteps> shares = graph.stup;
    // Without a divisor the shares add up to 1; a divisor of 2 halves them all. A zero sum or a
    // negative divisor gives 1/24 for each hour.
    for (double& share : shares)
        share = sum != 0 && divisor > 0 ? share / sum / divisor : flatShare;
    return shares;
}

} // namespace

DesignDay::DesignDay(const Context& context) : days_(context.period.pnday), tanPhi_(context.options.ptg) {
    // When two graphs have the same number, the first one counts.
    for (const LoadGraph& graph : context.tables.tip_gr)
        sharesOfGraph_.try_emplace(graph.n_gr, hourlyShares(graph));
}

void DesignDay::load(Node& stage, const Node& node, int hour) const {
    const auto reactive = [this](double given, double active) {
        return given != 0 ? given : active * tanPhi_;
    };
    stage.p_load = power(node.wp_load, node.gr_pl, hour);
    stage.q_load = power(reactive(node.wq_load, node.wp_load), node.gr_ql, hour);
    stage.p_gen = power(node.wp_gen, node.gr_pg, hour);
    stage.q_gen = power(reactive(node.wq_gen, node.wp_gen), node.gr_qg, hour);
}

double DesignDay::power(double energy, int graph, int hour) const {
    const auto shares = sharesOfGraph_.find(graph);
    // For example, 7200 over 30 days on a flat graph gives 7200 / 30 / 24 = 10.
    return energy / days_ * (shares == sharesOfGraph_.end() ? flatShare : shares->second.at(hour - 1));
}

} // namespace tiz::tizoc
