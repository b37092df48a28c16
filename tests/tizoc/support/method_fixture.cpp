/*
 * Provides the small network, the March settings and the row helpers that the tests of the loss
 * methods share. MarchFolder puts the network and settings into a new working folder; the other
 * functions build input rows or look up results.
 */
#include "tizoc/support/method_fixture.h"

#include "tizoc/support/builders.h"

namespace tiz::tizoc {

Network lineAndTransformer() {
    Node consumer = loadNode(3, 10.5, 20, 10);
    // The energies match the powers over the 744 hours of March: 20 * 744 = 14880 and 10 * 744 =
    // 7440.
    consumer.wp_load = 14880;
    consumer.wq_load = 7440;
    Branch stepDown = transformer(2, 3, 0.095, 2.5, 55);
    stepDown.g_vet = 2;
    stepDown.b_vet = 12;
    return {{balancingNode(1), loadNode(2), consumer}, {line(1, 2, 10, 20, -130), stepDown}};
}

void setMarch2023(Settings& settings) {
    settings.nom_god = 2023;
    settings.mec_top = 3;
    settings.kzgr = 0.8;
    settings.k_free = 0.8;
    settings.t_sr = 20;
    settings.tg = 0;
}

MarchFolder::MarchFolder() {
    setNetwork(lineAndTransformer());
    changeSettings(setMarch2023);
}

EnergyLosses lossRow(const Tables& tables, const QString& key) {
    // The key is compared whole, with its leading spaces.
    return tables.poten[tables.poten.firstWhere([&](const EnergyLosses& row) { return row.nomer == key; })];
}

std::vector<TelemetrySet> constantSets(int count, double consumption) {
    std::vector<TelemetrySet> sets;
    for (int hour = 0; hour < count; ++hour)
        sets.push_back({.time = QString("%1:00").arg(hour % hoursPerDay), .p_fakt = consumption});
    return sets;
}

Outage outageOf(const Tables& tables, int nzap, int firstDay, int endDay) {
    // Places count from 1 and rows from 0, so `nzap` must lie between 1 and the number of
    // branches. The ends and the name are copied from that row to agree with it.
    const Branch branch = tables.vtv.rows().at(nzap - 1);
    return {.n_vtv = branch.nvn,
            .e_vtv = branch.nvk,
            .nazv = branch.name_vet,
            .nzap = nzap,
            .date1 = firstDay,
            .date2 = endDay};
}

} // namespace tiz::tizoc
