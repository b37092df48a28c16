#include "tizoc/calc/telemetry/hourly_method.h"

#include "platform/base/units.h"
#include "tizoc/calc/flow/loss_rows.h"
#include "tizoc/calc/methods/mean_powers.h"
#include "tizoc/calc/methods/method_run.h"
#include "tizoc/calc/telemetry/telemetry_sets.h"
#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"

#include <algorithm>

namespace tiz::tizoc {
namespace {

constexpr double leastMeanConsumption = 0.01; // MW; below it the load graph has no shape
constexpr double leastScalableMaximum = 0.1;  // MW; below it the loads do not follow the consumption
constexpr double leastMeasuredVoltage = 5;    // kV
constexpr double lowestVoltageShare = 0.85;   // of the nominal voltage; beyond these a measurement is ignored
constexpr double highestVoltageShare = 1.15;

/// Total consumption over the sets, MW.
struct Consumption {
    double largest = 0;
    double mean = 0;
};

/// A telemetry point that is in use.
struct Point {
    size_t column = 0; ///< in `p` and `q` of a set
    size_t node = 0;   ///< place of its node
};

Consumption consumptionOf(const std::vector<TelemetrySet>& sets) {
    Consumption consumption;
    for (const TelemetrySet& set : sets) {
        consumption.largest = std::max(consumption.largest, set.p_fakt);
        consumption.mean += set.p_fakt;
    }
    consumption.mean /= static_cast<double>(sets.size());
    return consumption;
}

/// Nothing when a point names no node; the user is told of each such point.
std::optional<std::vector<Point>> usedPoints(Context& context, const std::vector<Node>& nodes) {
    const NodeIndex index(nodes);
    const std::vector<int> numbers = nodeNumbers(context.tables.name_r, registers::telemetryPoints);
    std::vector<Point> points;
    bool allFound = true;
    for (size_t column = 0; column < numbers.size(); ++column) {
        if (numbers[column] <= 0)
            continue;
        if (const auto place = index.placeOf(numbers[column])) {
            points.push_back({column, *place});
        } else {
            context.user.pause(QString("Узел %1 не найден в списке узлов").arg(numbers[column]));
            allFound = false;
        }
    }
    return allFound ? std::optional(points) : std::nullopt;
}

/// The network at the largest total consumption of the period.
Network peakNetwork(Context& context, const Consumption& consumption) {
    Network network = currentNetwork(context.tables);
    if (!context.calculation.pfromw)
        return network;
    return atMeanPowers(std::move(network), context.period.hours() * consumption.mean / consumption.largest);
}

void holdMeasuredVoltage(std::vector<Node>& nodes, double voltage) {
    const auto balancing = std::ranges::find(nodes, NodeType::Balancing, &Node::tip_uz);
    if (voltage > leastMeasuredVoltage && balancing != nodes.end() &&
        voltage > lowestVoltageShare * balancing->unom && voltage < highestVoltageShare * balancing->unom)
        balancing->umod = voltage;
}

/// Generation that no point measures stays as it is at the peak.
Network regimeOf(const TelemetrySet& set, Network peak, const std::vector<Point>& points,
                 double largestConsumption) {
    for (const Point& point : points) {
        peak.nodes[point.node].p_gen = set.p[point.column];
        peak.nodes[point.node].q_gen = set.q[point.column];
    }
    holdMeasuredVoltage(peak.nodes, set.u_fakt);
    const double level = largestConsumption > leastScalableMaximum ? set.p_fakt / largestConsumption : 1;
    for (Node& node : peak.nodes) {
        node.p_load *= level;
        node.q_load *= level;
    }
    return peak;
}

void takeLosses(HourlyProgress& progress, const std::vector<PowerLosses>& powers, double hours) {
    progress.loadLosses = progress.noLoadLosses = 0;
    for (const PowerLosses& row : powers) {
        if (row.n_podr >= wholeNetworkDistrict)
            continue;
        progress.loadLosses += loadLosses(row) * hours * kilo;
        progress.noLoadLosses += row.pot_pxx * hours * kilo;
    }
    progress.totalLoadLosses += progress.loadLosses;
}

/// Tells the user when the sets cannot stand for the period.
bool setsFitPeriod(Context& context, const std::vector<TelemetrySet>& sets) {
    if (!sameDuration(context.calculation.time1 * static_cast<double>(sets.size()), context.period.hours())) {
        context.user.pause("Не совпадает расчетный период и количество замеров");
        return false;
    }
    if (consumptionOf(sets).mean <= leastMeanConsumption) {
        context.user.tell(noConsumptionMessage);
        return false;
    }
    return true;
}

} // namespace

MethodOutcome runHourlyTelemetry(Context& context, const std::function<void(const HourlyProgress&)>& show) {
    const std::vector<TelemetrySet> sets = context.tables.nabor_ti.rows();
    if (!setsFitPeriod(context, sets))
        return MethodOutcome::Refused;
    const Consumption consumption = consumptionOf(sets);
    const Network peak = peakNetwork(context, consumption);
    const auto points = usedPoints(context, peak.nodes);
    if (!points)
        return MethodOutcome::Refused;

    const RegimeWeights weights = telemetrySetWeights(context.calculation.time1);
    MethodRun run(context, LossMethod::Telemetry);
    HourlyProgress progress;
    for (const TelemetrySet& set : sets) {
        ++progress.set;
        show(progress);
        const FlowResult& flow = run.book(regimeOf(set, peak, *points, consumption.largest), weights);
        if (!flow.usable())
            break;
        takeLosses(progress, flow.poteri, weights.bt);
    }
    show(progress);
    return run.finish();
}

} // namespace tiz::tizoc
