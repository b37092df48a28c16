/*
 * Derives figures from the 24 hourly steps of a load graph. The sum of the steps serves both the
 * mean behind the shape factors and the stored `stsum`, which is refreshed for a whole table at
 * once.
 */
#include "shared/load_graph.h"

#include "platform/base/numbers.h"

#include <algorithm>
#include <numeric>

namespace tiz {

void LoadGraph::declare(Columns& list) const {
    KEY_COLUMNS(list, n_gr);
    COLUMNS(list, stup, stsum, stmax);
}

double LoadGraph::sumOfSteps() const {
    return std::accumulate(stup.begin(), stup.end(), 0.0);
}

std::optional<NegativeValue> negativeStep(const LoadGraph& graph) {
    for (std::size_t hour = 0; hour < graph.stup.size(); ++hour) {
        // Steps are named from 1, so index 0 is reported as "ступень 1".
        if (graph.stup[hour] < 0)
            return NegativeValue{"ступень " + QString::number(hour + 1), graph.stup[hour]};
    }
    return std::nullopt;
}

std::optional<ShapeFactors> shapeFactors(const LoadGraph& graph) {
    const auto& steps = graph.stup;
    const double mean = graph.sumOfSteps() / loadGraphSteps;
    const double meanSquare =
        std::inner_product(steps.begin(), steps.end(), steps.begin(), 0.0) / loadGraphSteps;
    const double peak = std::ranges::max(steps);
    // Both are divisors below. Steps of mixed sign can give a mean of 0 even when the peak is not
    // 0.
    if (mean == 0 || peak == 0)
        return std::nullopt;
    // With 12 hours at 2 and 12 at 0, the mean is 1, the peak 2 and the mean square 2, which gives
    // fill 0.5, lossTime 0.5 and squaredForm 2.
    return ShapeFactors{
        .fill = mean / peak, .lossTime = meanSquare / square(peak), .squaredForm = meanSquare / square(mean)};
}

void updateStepSums(Table<LoadGraph>& tip_gr) {
    for (const RowId id : tip_gr.ids()) {
        // Only a row whose stored sum differs is opened for editing.
        if (const double sum = tip_gr[id].sumOfSteps(); sum != tip_gr[id].stsum)
            tip_gr.edit(id).stsum = sum;
    }
}

} // namespace tiz
