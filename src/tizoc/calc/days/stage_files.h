#pragma once

#include <QString>

// The design day of the calculated-days method is kept in the working folder as 24 network cases, the stages
// stup1.u/.v … stup24.u/.v, so that the user can adjust any hour by hand.

namespace tiz::tizoc {

struct Context;

inline constexpr int stageCount = 24;

/// Name of the node file of a stage 1..24.
QString stageFile(int stage);

/// Whether the stages have been built or loaded, to judge by the first.
bool hasStages(const Context& context);

enum class StageBuild {
    Create, ///< from the current network, replacing the stages
    Update, ///< only the loads and generations of the existing stages
};

/// Spreads the node energies over the stages.
void razmn(Context& context, StageBuild build);

/// Copies the 48 stage files to a set that the user names: day.u01 … day.u24 and day.v01 … day.v24.
void save_stup(Context& context);

/// Replaces the stages by a saved set that the user chooses.
void read_stup(Context& context);

} // namespace tiz::tizoc
