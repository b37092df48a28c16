#pragma once

#include "platform/tables/columns.h"

#include <QString>

#include <array>

namespace tiz::tizoc {

inline constexpr int nodeGroupCount = 4;
inline constexpr int countedDistrictCount = 9;
inline constexpr int controlledBranchCount = 30;

/// One of the runs from which the normative loss characteristic is fitted: a row of `nxpe`.
struct VariantRun {
    int n_ras = 0;                                    ///< number of the run within its batch
    double psum = 0;                                  ///< level of the total load, %
    std::array<double, nodeGroupCount> uzel{};        ///< `uzel1`..: generation level of a group, %
    std::array<double, nodeGroupCount> p{};           ///< `p1`..: active generation of a group, MW
    double dp_xx = 0;                                 ///< no-load losses of the counted districts, MW
    double dp_load = 0;                               ///< their load losses less the small factor, MW
    double p_sum = 0;                                 ///< their loads and losses less the small factor, MW
    std::array<double, countedDistrictCount> r_pot{}; ///< `r1_pot`..: a district's load losses, MW
    std::array<double, controlledBranchCount> pt{};   ///< `pt1`..: flow of a controlled branch, MW

    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
