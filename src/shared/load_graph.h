#pragma once

#include "platform/tables/table.h"
#include "platform/tables/unknown_cells.h"
#include "shared/negative_value.h"

#include <array>
#include <optional>

namespace tiz {

inline constexpr int loadGraphSteps = 24;

/// A row of `tip_gr`: a typical daily load graph. Numbers may repeat; the first graph of a number counts.
struct LoadGraph {
    int n_gr = 0;                              ///< number, by which other rows refer to the graph
    std::array<double, loadGraphSteps> stup{}; ///< load of each hour from midnight on, in any one unit
    double stsum = 0;                          ///< sum of the steps
    double stmax = 1;                          ///< divisor of the hourly stages of the main network

    UnknownCells unknown;

    void declare(Columns& list) const;
    double sumOfSteps() const;
};

/// How far from flat a graph is. All three are 1 for a constant load.
struct ShapeFactors {
    double fill = 0;        ///< Кз: the mean load over the largest
    double lossTime = 0;    ///< Tay: the relative time of maximum losses
    double squaredForm = 0; ///< Кф²: the mean square over the squared mean
};

/// Nothing for a graph without load.
std::optional<ShapeFactors> shapeFactors(const LoadGraph& graph);

/// The first step that is negative: the load of an hour cannot be.
std::optional<NegativeValue> negativeStep(const LoadGraph& graph);

/// Brings `stsum` of every graph up to date.
void updateStepSums(Table<LoadGraph>& tip_gr);

} // namespace tiz
