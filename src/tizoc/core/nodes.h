#pragma once

namespace tiz::tizoc {

struct Context;
struct Tables;

// What is done to the whole node table.

/// Gives graph 1 to every load and generation that names no typical graph.
void fillDefaultGraphs(Tables& tables);

/// Gives every node, and every branch by its start node, the district of the last range of `raion`
/// that holds it, and district 99 when none does.
void applyDistrictRanges(Tables& tables);

/// The energies of all nodes together, thousand kWh and thousand kvarh.
struct EnergyTotals {
    double wp_load = 0;
    double wq_load = 0;
    double wp_gen = 0;
    double wq_gen = 0;
};

EnergyTotals energyTotals(const Tables& tables);

/// Makes the loads and generations those that give the nodes' energies over `pnday` days at the fill
/// factor. A missing reactive energy first follows from tan φ. A network without any energies has
/// only loads, which are kept.
void loadsFromEnergies(Context& context);

// These ask first, and tell whether the user agreed.

/// The inverse of `loadsFromEnergies`.
bool energiesFromLoads(Context& context);
/// Makes the reactive consumption of the nodes marked `pr_q` follow from tan φ.
bool recalculateReactiveEnergies(Context& context);

} // namespace tiz::tizoc
