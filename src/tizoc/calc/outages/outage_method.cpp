#include "tizoc/calc/outages/outage_method.h"

#include "tizoc/calc/methods/mean_powers.h"
#include "tizoc/calc/methods/method_run.h"
#include "tizoc/calc/outages/connectivity.h"
#include "tizoc/calc/outages/outage_regimes.h"
#include "tizoc/core/context.h"

#include <ranges>

namespace tiz::tizoc {
namespace {

constexpr int longestMonth = 31; // days

QString branchOf(const Outage& outage) {
    return QString("%1 - %2 %3").arg(outage.n_vtv).arg(outage.e_vtv).arg(outage.nazv.trimmed());
}

/// A list that came with a data-file set, or was typed for a longer month, may hold an instant outside this
/// month. The user is told of every such row, and nothing is calculated with a value nobody entered.
bool instantsLieInMonth(Context& context) {
    QStringList wrong;
    for (const Outage& outage : context.tables.linotkl.rows()) {
        const QStringList fields = wrongInstants(outage, context.period.pkol_day);
        if (!fields.isEmpty())
            wrong << branchOf(outage) + ": " + fields.join(", ");
    }
    if (!wrong.isEmpty())
        context.user.tell("Неверное время в списке отключаемых ветвей:\n" + wrong.join("\n"));
    return wrong.isEmpty();
}

/// Nothing when the network no longer has a listed branch; the user is told which.
std::optional<std::vector<OffTime>> listedOffTimes(Context& context, const std::vector<Branch>& branches) {
    std::vector<OffTime> offTimes;
    for (const Outage& outage : context.tables.linotkl.rows()) {
        const std::optional<size_t> branch = listedBranch(outage, branches);
        if (!branch) {
            context.user.tell("Такой ветви нет: " + branchOf(outage));
            return std::nullopt;
        }
        offTimes.push_back(offTime(outage, *branch));
    }
    return offTimes;
}

/// The nodes with the powers that give their energies in their energised hours; nothing when the user stops.
std::optional<std::vector<Node>> loadedWhileEnergised(const Network& network,
                                                      const std::vector<OutageRegime>& regimes, User& user) {
    std::vector<double> hours(network.nodes.size());
    for (const OutageRegime& regime : regimes) {
        if (user.stopRequested())
            return std::nullopt;
        const std::vector<bool> energised = energisedNodes(network.nodes, regime.apply(network.branches));
        for (size_t place = 0; place < hours.size(); ++place)
            hours[place] += energised[place] ? regime.hours() : 0;
    }
    std::vector<Node> nodes = network.nodes;
    for (size_t place = 0; place < nodes.size(); ++place)
        setMeanPowers(nodes[place], hours[place]);
    return nodes;
}

/// The nodes that a regime's outages cut off from supply.
std::vector<int> cutOffNodes(const std::vector<Node>& nodes, const std::vector<Branch>& branches,
                             const std::vector<bool>& energisedWithoutOutages) {
    const std::vector<bool> energised = energisedNodes(nodes, branches);
    std::vector<int> numbers;
    for (size_t place = 0; place < nodes.size(); ++place) {
        if (energisedWithoutOutages[place] && !energised[place])
            numbers.push_back(nodes[place].n_uzl);
    }
    return numbers;
}

} // namespace

bool periodAllowsOutages(Context& context) {
    if (context.period.pkol_day <= longestMonth)
        return true;
    context.user.pause("Расчетный период должен соответствовать месяцу");
    return false;
}

RowId listOutage(Tables& tables, RowId branch) {
    renumberBranches(tables);
    const Branch& row = tables.vtv[branch];
    return tables.linotkl.append(
        {.n_vtv = row.nvn, .e_vtv = row.nvk, .nazv = row.name_vet, .nzap = row.npl, .date1 = 1, .date2 = 1});
}

MethodOutcome runOutages(Context& context) {
    if (!instantsLieInMonth(context))
        return MethodOutcome::Refused;
    const Network network = currentNetwork(context.tables);
    const auto offTimes = listedOffTimes(context, network.branches);
    if (!offTimes)
        return MethodOutcome::Refused;
    const std::vector<OutageRegime> regimes = outageRegimes(*offTimes, context.period.pkol_day);

    MethodRun run(context, LossMethod::Outages);
    const auto nodes = loadedWhileEnergised(network, regimes, context.user);
    if (!nodes) {
        context.calculation.kon = FlowOutcome::Stopped;
        return MethodOutcome::Stopped;
    }
    // The regime without outages comes last, so that its flows stay for the viewers.
    const std::vector<bool> energisedWithoutOutages = energisedNodes(*nodes, network.branches);
    for (const OutageRegime& regime : regimes | std::views::reverse) {
        const RegimeWeights weights = averageLoadWeights(regime.hours(), context.options.pkzgr);
        std::vector<Branch> branches = regime.apply(network.branches);
        std::vector<int> cutOff = cutOffNodes(*nodes, branches, energisedWithoutOutages);
        if (run.book({*nodes, std::move(branches)}, weights, std::move(cutOff)).stopped())
            return MethodOutcome::Stopped;
    }
    return run.finish();
}

} // namespace tiz::tizoc
