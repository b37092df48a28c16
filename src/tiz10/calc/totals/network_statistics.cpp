/*
 * Condenses the networks of a scope into stock, structure totals and mean parameters. `sum_res`
 * takes stock first, because that renews the feeders' structure columns and the variant marks of
 * the lines, which the later steps read. It then copies the feeders without variants, totals them
 * by object and forms the groups. In a group the sums are gathered in the very fields that will
 * hold the means, and are divided at the end.
 */
#include "tiz10/calc/totals/network_statistics.h"

#include "tiz10/calc/low_voltage/line_totals.h"
#include "tiz10/calc/numerics/phasor.h"
#include "tiz10/calc/structure_count.h"
#include "tiz10/core/context.h"

#include <algorithm>
#include <map>

namespace tiz::tiz10 {
namespace {

constexpr double classBound = 8; // kV; a feeder of exactly this voltage is in no group
constexpr std::array feederKinds{FeederKind::Overhead, FeederKind::Mixed, FeederKind::Cable};

template <class Row>
std::vector<Row> withoutVariants(const Table<Row>& table, const KeyChain& scope) {
    std::vector<Row> rows = table.rows(table.under(scope));
    std::erase_if(rows, [](const Row& row) { return row.v_fid; });
    return rows;
}

/// By the objects one level below the scope.
std::vector<StructureTotal> structureTotals(const Tables& tables, const std::vector<Feeder>& feeders,
                                            const KeyChain& scope) {
    std::map<int, StructureTotal> byNumber;
    for (const Feeder& feeder : feeders) {
        // The scope's length is the index of the first key part below it: the district for an
        // enterprise, the centre for a district. A feeder without equipment opens no entry, so an
        // object that has only such feeders is left out.
        if (feeder.st_sum > 0 || feeder.dl_sum > 0)
            addStructure(byNumber[feeder.feederKey()[scope.size()]], feeder);
    }
    std::vector<StructureTotal> totals;
    for (auto& [number, total] : byNumber) {
        total.name = pathOf(tables, childOf(scope, number)).names.last();
        totals.push_back(total);
    }
    return totals;
}

/// `dw` is left as the sum of the lines' losses.
LineGroup lineGroup(const std::vector<Line04>& lines, const LineFilter& belongs) {
    LineGroup group;
    double mainLength = 0;
    int ownCount = 0;
    for (const Line04& line : lines) {
        if (!belongs(line))
            continue;
        group.kolvo += line.kol_vo;
        group.dlina += totalLength(line);
        group.dw += line.dw;
        mainLength += line.dlina;
        // Weighted by the main line without branches: 1 km of 50 mm² and 3 km of 70 mm² give a
        // mean of 65.
        group.ffaz += line.dlina * line.f_faz;
        // The current density is averaged over own lines only, the three means below over all
        // lines of the group.
        ownCount += isOwnLine(line) ? line.kol_vo : 0;
        group.isr += isOwnLine(line) ? line.kol_vo * line.i_s : 0;
        group.rasp += line.kol_vo * line.d_rasp;
        group.zap += line.kol_vo * line.k_zap;
        group.tg += line.kol_vo * line.tg;
    }
    // Keeps the divisions below from a zero count.
    if (group.kolvo <= 0)
        return {};
    group.ffaz = ratio(group.ffaz, mainLength);
    group.isr = ratio(group.isr, ownCount);
    for (double* mean : {&group.rasp, &group.zap, &group.tg})
        *mean /= group.kolvo;
    return group;
}

/// The districts' 0.4 kV losses are shared between overhead lines and cables as their own losses are.
void addLineGroups(NetworkStatistics& statistics, const Tables& tables, const KeyChain& scope) {
    const std::vector<Line04> lines = withoutVariants(tables.fid04, scope);
    LineGroup& overhead = statistics.overheadLines = lineGroup(lines, isOverhead);
    LineGroup& cables = statistics.cableLines = lineGroup(lines, isCable);

    double losses = 0;
    for (const RowId id : tables.res.under(scope))
        losses += tables.res[id].dwp04;
    // With own losses of 30 for overhead lines and 10 for cables the cable share is 0.25. District
    // losses of 80 are then split into 60 and 20, and 60 over 40 km gives 1.5 per km.
    const double cableShare = shareOf(cables.dw, overhead.dw + cables.dw);
    overhead.dw = roundTo(shareOf(losses * (1 - cableShare), overhead.dlina), 2);
    cables.dw = roundTo(shareOf(losses * cableShare, cables.dlina), 2);
}

void addFeeder(FeederGroup& sums, const Feeder& feeder) {
    sums.kolvo += 1;
    // A cable feeder brings only its cable length here, a feeder of another kind `dl_bal`.
    sums.dlina += feeder.tip_fid == FeederKind::Cable ? feeder.dl_kb : feeder.dl_bal;
    sums.k_dlina += feeder.dl_kb;
    sums.st += feeder.st_bal;
    sums.kolt += feeder.kol_trb;
    sums.ffaz += feeder.ss_gol;
    sums.isr += feeder.i_gol;
    sums.zap += feeder.k_zapol;
    sums.tg += feeder.tg_fid;
    // The one field that keeps a maximum, so it is not among the means formed later.
    sums.dplin = std::max(sums.dplin, feeder.d_u);
    sums.dwl += feeder.dwp_suml;
    sums.dwt += feeder.dwp_sumt;
    sums.xx += feeder.dwp_sumxx;
}

FeederGroup feederGroup(const std::vector<Feeder>& feeders, int kind, bool isSixKv, int days) {
    FeederGroup group;
    for (const Feeder& feeder : feeders) {
        const bool inClass = isSixKv ? feeder.unom < classBound : feeder.unom > classBound;
        if (inClass && feeder.tip_fid == kind && (feeder.st_sum > 0 || feeder.dl_bal > 0))
            addFeeder(group, feeder);
    }
    for (double* mean : {&group.ffaz, &group.isr, &group.zap, &group.tg})
        *mean = ratio(*mean, group.kolvo);
    group.stsr = ratio(group.st, group.kolt);
    // Load losses are multiplied by the days of the period, while no-load losses are divided by
    // the hours of a day and do not depend on its length. Line losses of 50, 30 days and 3 km give
    // 50 · 30 / 1000 / 3 = 0.5.
    group.dwl = roundTo(ratio(group.dwl * days / kilo, group.dlina), 2);
    group.dwt = roundTo(ratio(group.dwt * days, group.st), 2);
    group.xx = roundTo(ratio(group.xx * kilo / hoursPerDay, group.st), 2);
    return group;
}

} // namespace

NetworkStatistics sum_res(Context& context, const KeyChain& scope) {
    NetworkStatistics statistics{.stock = sum_uch(context.tables, scope)};
    const std::vector<Feeder> feeders = withoutVariants(context.tables.fider, scope);
    statistics.totals = structureTotals(context.tables, feeders, scope);
    if (statistics.totals.empty())
        return statistics;

    addLineGroups(statistics, context.tables, scope);
    // The loops must keep the order promised for `feeders`: the kind changes fastest, and 6 kV
    // comes first.
    auto group = statistics.feeders.begin();
    for (const bool isSixKv : {true, false}) {
        context.user.status(isSixKv ? "Выполнено 60%" : "Выполнено 80%");
        for (const int kind : feederKinds)
            *group++ = feederGroup(feeders, kind, isSixKv, context.period.days());
    }
    return statistics;
}

} // namespace tiz::tiz10
