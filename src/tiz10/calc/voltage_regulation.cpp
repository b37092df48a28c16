/*
 * Recommends transformer taps and centre voltages that keep 0.4 kV buses near the top of the
 * permitted band, and rates the energy delivered outside the band before and after. `u_reg`
 * collects the calculated substations, lets `regulate` fill in their recommendations, and stores
 * the new voltages in the centre's row. Only then does it go through the feeders, because each
 * line takes both its actual and its recommended deviations from its substation. Shares out of
 * band are formed for lines and then weighted by energy into substations and feeders.
 */
#include "tiz10/calc/voltage_regulation.h"

#include "tiz10/calc/low_voltage/phase_columns.h"
#include "tiz10/calc/numerics/phase_flow.h"
#include "tiz10/calc/sections.h"
#include "tiz10/calc/totals/reported_feeder.h"
#include "tiz10/calc/transformer_taps.h"
#include "tiz10/core/context.h"

#include <algorithm>
#include <limits>
#include <map>

namespace tiz::tiz10 {
namespace {

using Kind = RegulationRow::Kind;
using SubstationKey = std::pair<int, int>; // feeder and node
using Substations = std::map<SubstationKey, RegulationRow>;

constexpr double band = 5; // %, the permitted deviation from the nominal voltage
// V, the same at the nodes of a line's scheme: 220 V ± 10 %.
constexpr double lowestSchemeVoltage = 198;
constexpr double highestSchemeVoltage = 242;
constexpr double defaultMinimumLoad = 0.3;
constexpr int linesBeforeSubstation = 100; // lines numbered below it precede their substation's row

int tapCount(const RegulationRow& substation) {
    return substation.threePositions ? 3 : 5;
}

/// Voltage add-on of a tap position, %.
double riseOf(const RegulationRow& substation, int position) {
    // Three positions use the add-ons of positions 1, 3 and 5 of the full range, so position 2
    // gives 5.26 %.
    return du_tr(substation.threePositions ? 2 * position - 1 : position);
}

RegulationRow substationRow(const FeederSection& section, int node) {
    const auto deviation = [](double voltage) { return percent(voltage, nominalLowVoltage) - 100; };
    RegulationRow row{.nfid = section.nfid,
                      .nyzlk = node,
                      .name = section.name1.trimmed().isEmpty() ? section.name
                                                                : section.name + "-" + section.name1,
                      .kodel = section.kodel,
                      .kbal = section.kbal,
                      .threePositions = section.k_otv == 1,
                      .actual = {.deviation = {deviation(section.u_rab), deviation(section.u_rmn)}}};
    // A stored tap that the changer does not have becomes the middle one: 7 turns into 3 of five,
    // or into 2 of three.
    row.tap = validTap(section.n_otv, tapCount(row));
    return row;
}

Substations calculatedSubstations(const Tables& tables, const KeyChain& centre) {
    Substations substations;
    for (const RowId feeder : tables.fider.under(centre)) {
        std::vector<FeederSection> sections =
            tables.uch_fid.rows(tables.uch_fid.under(tables.fider[feeder].feederKey()));
        // Sections without a calculated voltage must go before the tree is built, so that it spans
        // only the calculated part of the scheme.
        std::erase_if(sections, [](const FeederSection& section) { return section.u_rab <= 0; });
        std::vector<Ends> branches;
        std::ranges::transform(sections, std::back_inserter(branches), endsOfSection);
        const RadialTree tree(branches);
        for (const FeederSection& section : sections) {
            // The node is taken at the end the flow runs to, whichever way round the section was
            // entered.
            const int node = tree.alongFlow(endsOfSection(section)).to;
            if (section.isTransformer())
                substations.try_emplace({section.nfid, node}, substationRow(section, node));
        }
    }
    return substations;
}

/// The first tap that lifts a bus, whose deviation without any tap is given, above the threshold of its
/// changer.
int chooseTap(const RegulationRow& substation, double bareDeviation) {
    // With a bare deviation of −1.5 % a changer with five positions passes −1.25 and 1.20 and
    // stops at tap 3 with 3.76, the first above 2.5. If no tap gets above the threshold, the last
    // one is chosen.
    const double threshold = substation.threePositions ? 0 : 2.5;
    int position = 1;
    while (position < tapCount(substation) && bareDeviation + riseOf(substation, position) <= threshold)
        ++position;
    return position;
}

/// Recommends the taps. Returns by how much the centre's voltage should rise, %.
AtLoadExtremes regulate(Substations& substations) {
    // Takes the add-on of the present tap out of a deviation, which makes buses with different
    // taps comparable.
    const auto bare = [](const RegulationRow& row, double deviation) {
        return deviation - riseOf(row, row.tap);
    };
    // Any real deviation exceeds this start value. With no substations the rises would become
    // infinite, which `u_reg` prevents by returning early.
    constexpr double noVoltage = -std::numeric_limits<double>::infinity();
    AtLoadExtremes highest{noVoltage, noVoltage};
    for (const auto& [key, row] : substations)
        highest.atMaximum = std::max(highest.atMaximum, bare(row, row.actual.deviation.atMaximum));
    // Brings the highest bare bus to the upper limit before any add-on: at 2 % the centre has to
    // rise by 3 %.
    const double riseAtMaximum = band - highest.atMaximum;

    for (auto& [key, row] : substations) {
        const double atMaximum = bare(row, row.actual.deviation.atMaximum) + riseAtMaximum;
        row.recommendedTap = chooseTap(row, atMaximum);
        const double tapRise = riseOf(row, row.recommendedTap);
        // The same tap serves both regimes, so the one chosen at maximum load is also applied at
        // minimum load.
        row.recommended.deviation = {atMaximum + tapRise,
                                     bare(row, row.actual.deviation.atMinimum) + tapRise};
        highest.atMinimum = std::max(highest.atMinimum, row.recommended.deviation.atMinimum);
    }
    // This rise is known only when all taps are chosen, hence the second loop. If the highest bus
    // would stand at 7 %, all are lowered by 2 %.
    const double riseAtMinimum = band - highest.atMinimum;
    for (auto& [key, row] : substations)
        row.recommended.deviation.atMinimum += riseAtMinimum;
    return {riseAtMaximum, riseAtMinimum};
}

/// The share of a line's energy outside the band, when its voltage falls evenly by `drop` from `start`, both
/// in %. Households are spread along the line; the other loads stand at its end.
double shareOutOfBand(double start, double drop, double households) {
    const double end = start - drop;
    if (start < -band || (start > band && end > band))
        return 1;
    // The end is in the band, so only households near the start can be above it. With a start of
    // 8, a drop of 6 and households of 0.5 the share is 0.5 · 3 / 6 = 0.25. The drop cannot be
    // zero here, since start and end lie on different sides of the limit.
    if (end >= -band)
        return start > band ? households * (start - band) / drop : 0;
    // The end is below the band, so the other loads are all outside, and only households on the
    // stretch within it count as supplied properly. With a start of 0, a drop of 10 and households
    // of 0.6 the share is 1 − 0.6 · 5 / 10 = 0.7.
    return 1 - households * (std::min(start, band) + band) / drop;
}

/// The share of a scheme's load whose phase voltage, shifted by `shift` %, is outside the band.
double loadShareOutOfBand(const std::vector<LineSection>& sections,
                          PhaseColumns::Column PhaseColumns::*voltage, double shift) {
    double total = 0;
    double outside = 0;
    for (const LineSection& section : sections) {
        for (const PhaseColumns& columns : phaseColumns) {
            // A phase with negative load counts as zero, so it cannot reduce the total or the part
            // outside.
            const double load = std::max(0.0, section.*columns.load);
            const double shifted = section.*(columns.*voltage) + shift * nominalPhaseVoltage / 100;
            total += load;
            outside += shifted < lowestSchemeVoltage || shifted > highestSchemeVoltage ? load : 0;
        }
    }
    return shareOf(outside, total);
}

/// The part of a line's energy that is delivered in the regime of maximum load.
double maximumLoadWeight(const Line04& line) {
    // The formula below would give 0 here, or 0 / 0 when both are 1, so the regimes are weighted
    // equally.
    if (line.k_min == line.k_zap)
        return 0.5;
    const bool consistent = line.k_zap > 0 && line.k_zap <= 1 && line.k_min < line.k_zap;
    // Full load for a part t of the time and `k_min` for the rest give the mean `k_zap`, so t =
    // (k_zap − k_min) / (1 − k_min), and t / k_zap is its part of the energy. For 0.5 and 0.2 this
    // is 0.375 / 0.5 = 0.75. Inconsistent factors put all the weight on maximum load.
    return consistent ? (line.k_zap - line.k_min) / line.k_zap / (1 - line.k_min) : 1;
}

/// The share of the line's energy outside the band, %, when its bus has the given deviations.
double energyOutOfBand(const Line04& line, const std::vector<LineSection>& sections, AtLoadExtremes bus) {
    // Scheme voltages are shifted only by the change from the line's actual deviations, so for the
    // actual state the shift is 0. `d_uf` and `d_um` must therefore be set before this is called.
    // Other lines are judged from the bus deviation itself, with the drop at minimum load reduced
    // by `k_min`.
    const AtLoadExtremes shares =
        line.n_sx == LineMethod::Scheme
            ? AtLoadExtremes{loadShareOutOfBand(sections, &PhaseColumns::voltage, bus.atMaximum - line.d_uf),
                             loadShareOutOfBand(sections, &PhaseColumns::voltageAtMinimum,
                                                bus.atMinimum - line.d_um)}
            : AtLoadExtremes{shareOutOfBand(bus.atMaximum, line.d_u04, line.d_rasp),
                             shareOutOfBand(bus.atMinimum, line.d_u04 * line.k_min, line.d_rasp)};
    const double weight = maximumLoadWeight(line);
    return 100 * (shares.atMaximum * weight + shares.atMinimum * (1 - weight));
}

/// A line without a calculated substation keeps its earlier deviations.
void assessLine(const Tables& tables, Line04& line, const RegulationRow* substation) {
    if (substation) {
        line.d_uf = substation->actual.deviation.atMaximum;
        line.d_um = substation->actual.deviation.atMinimum;
        line.d_ufo = substation->recommended.deviation.atMaximum;
        line.d_umo = substation->recommended.deviation.atMinimum;
    }
    const std::vector<LineSection> sections = tables.uch_04.rows(tables.uch_04.under(line.lineKey()));
    line.d_nk = energyOutOfBand(line, sections, {line.d_uf, line.d_um});
    line.d_nko = energyOutOfBand(line, sections, {line.d_ufo, line.d_umo});
}

// Starts from a copy of the substation's row, so the line inherits its feeder, node, taps and
// deviations.
RegulationRow lineRow(RegulationRow row, const Line04& line) {
    row.kind = Kind::Line;
    row.name = line.nazv;
    row.kodel = "0,4kB";
    row.drop = {line.d_u04, line.d_u04 * line.k_min};
    row.energy = line.w_ras;
    row.actual.outOfBand = line.d_nk;
    row.recommended.outOfBand = line.d_nko;
    return row;
}

/// Counts the member's shares into the total's by its part of the total's energy.
void addShares(RegulationRow& total, const RegulationRow& member) {
    // The total's energy must be complete before the first member is added. Members with energies
    // of 30 and 10 and shares of 20 and 40 % give 0.75 · 20 + 0.25 · 40 = 25 %.
    const double weight = ratio(member.energy, total.energy);
    total.actual.outOfBand += weight * member.actual.outOfBand;
    total.recommended.outOfBand += weight * member.recommended.outOfBand;
}

/// Appends the rows of a substation and its lines. Returns the substation's.
RegulationRow appendSubstation(std::vector<RegulationRow>& rows, RegulationRow substation,
                               std::vector<Line04> lines) {
    for (const Line04& line : lines) {
        substation.energy += line.w_ras;
        // Both drops come from the line with the largest one at maximum load, so they belong to
        // the same line.
        if (line.d_u04 > substation.drop.atMaximum)
            substation.drop = lineRow(substation, line).drop;
    }
    for (const Line04& line : lines)
        addShares(substation, lineRow(substation, line));

    // The search below needs this order; lines with equal numbers keep theirs. Number 99 still
    // goes before the substation's row, 100 after it.
    std::ranges::stable_sort(lines, {}, &Line04::npp);
    const auto later = std::ranges::lower_bound(lines, linesBeforeSubstation, {}, &Line04::npp);
    const auto rowOf = [&](const Line04& line) { return lineRow(substation, line); };
    std::transform(lines.begin(), later, std::back_inserter(rows), rowOf);
    rows.push_back(substation);
    std::transform(later, lines.end(), std::back_inserter(rows), rowOf);
    return substation;
}

void appendFeeder(std::vector<RegulationRow>& rows, Tables& tables, const Feeder& feeder,
                  double lowVoltageSupply, const Substations& substations) {
    std::map<int, std::vector<Line04>> linesByNode;
    for (const RowId id : tables.fid04.under(feeder.feederKey())) {
        Line04& line = tables.fid04.edit(id);
        const auto substation = substations.find({feeder.nfid, line.nyzlk});
        // Every line is assessed and stored, but one without a calculated substation gets no row
        // in the result. The copy for the rows is made afterwards, so it holds the new shares.
        assessLine(tables, line, substation == substations.end() ? nullptr : &substation->second);
        linesByNode[line.nyzlk].push_back(line);
    }
    // Substations are weighted by the feeder's whole 0.4 kV supply, not by the sum of their lines.
    RegulationRow total{
        .kind = Kind::Feeder, .nfid = feeder.nfid, .name = feeder.name, .energy = lowVoltageSupply};
    // Keys are ordered by feeder, then node, so the two bounds enclose this feeder's substations,
    // provided that node numbers are not negative.
    const auto last = substations.lower_bound({feeder.nfid + 1, 0});
    for (auto entry = substations.lower_bound({feeder.nfid, 0}); entry != last; ++entry)
        addShares(total, appendSubstation(rows, entry->second, linesByNode[entry->second.nyzlk]));
    rows.push_back(total);
}

/// The mean squared voltage when the regime of maximum load has the given weight.
double meanSquare(AtLoadExtremes voltage, double weight) {
    return weight * square(voltage.atMaximum) + (1 - weight) * square(voltage.atMinimum);
}

/// Load losses fall, and no-load losses grow, with the square of the voltage.
void estimateLossChanges(VoltageRegulation& result, const Centre& centre) {
    // For 10 kV before and 10.5 kV after in both regimes the ratio is 0.907, so `ss_dw` is −9.3 %
    // of the load losses and `sk_dw` +9.3 % of the no-load losses. Maximum load weighs 0.7 for the
    // former and 0.3 for the latter.
    const auto actualOverRecommended = [&](double weight) {
        return ratio(meanSquare(result.actual, weight), meanSquare(result.recommended, weight));
    };
    result.ss_dw = centre.dwp_sum * (actualOverRecommended(0.7) - 1);
    result.sk_dw = centre.dwp_sumxx * (1 - actualOverRecommended(0.3));
}

} // namespace

std::optional<VoltageRegulation> u_reg(Context& context, const KeyChain& centre) {
    Tables& tables = context.tables;
    Substations substations = calculatedSubstations(tables, centre);
    // Nothing has been changed in the tables up to here.
    if (substations.empty())
        return std::nullopt;

    const AtLoadExtremes rise = regulate(substations);
    Centre& row = tables.zentr.edit(tables.zentr.find(centre));
    // The rise is in per cent of the nominal voltage: 3 % at 10 kV adds 0.3 kV.
    row.ur_max = row.umax + rise.atMaximum * row.unom / 100;
    row.ur_min = row.umin + rise.atMinimum * row.unom / 100;
    VoltageRegulation result{.actual = {row.umax, row.umin}, .recommended = {row.ur_max, row.ur_min}};
    estimateLossChanges(result, row);

    // A missing minimum load is filled in and stored for lines of the whole table, not just this
    // centre. It has to happen before the lines are assessed, as their drops and weights use it.
    for (const RowId id : tables.fid04.where([](const Line04& line) { return line.k_min == 0; }))
        tables.fid04.edit(id).k_min = defaultMinimumLoad;
    std::vector<Feeder> feeders = tables.fider.rows(tables.fider.under(centre));
    std::ranges::stable_sort(feeders, {}, &Feeder::nfid);
    for (const Feeder& feeder : feeders)
        appendFeeder(result.rows, tables, feeder, reportedLowVoltageSupply(feeder, context.options),
                     substations);
    return result;
}

} // namespace tiz::tiz10
