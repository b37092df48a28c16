/*
 * Derives a feeder's figures from the elements of its scheme and the tree that joins them. One
 * pass counts lengths, ratings and no-load losses into the feeder's row and measures the stretch
 * at the head. A second pass scales the impedance of the utility's own elements by the share of
 * the load they carry and adds them up. The second pass divides by `st_sum` and `ss_gol`, which
 * the first one leaves in the row, so the structure has to be derived before the equivalents.
 */
#include "tiz10/calc/scheme/feeder_equivalents.h"

#include "tiz10/calc/numerics/phasor.h"
#include "tiz10/calc/structure_count.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

constexpr double largestPercent = 9999;
constexpr double largestCrossSection = 9999; // mm²
constexpr double largestDensity = 99;        // A/mm²

/// The head line, with the next one when that is all it feeds.
std::vector<std::size_t> headStretch(const SchemeTopology& topology) {
    // A scheme that starts with a transformer has no head line, so its length, resistance and
    // cross-section sums stay zero.
    if (!topology.head || topology.links[*topology.head].transformer)
        return {};
    std::vector<std::size_t> fed;
    for (std::size_t i = 0; i < topology.links.size(); ++i) {
        if (topology.feeding[i] == topology.head)
            fed.push_back(i);
    }
    // A second line joins the stretch when nothing else branches off the head. With two branches,
    // or with a transformer as the one fed element, the head stands alone.
    if (fed.size() == 1 && !topology.links[fed.front()].transformer)
        return {*topology.head, fed.front()};
    return {*topology.head};
}

/// For every element the rating of the transformers whose load it carries, kVA.
std::vector<double> ratingsBehind(const std::vector<SchemeElement>& elements,
                                  const SchemeTopology& topology) {
    std::vector<double> ratings(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i].link.transformer)
            continue;
        // Climbs from the transformer to the head and adds its rating to itself and to what
        // carries it. If a head line feeds a 250 kVA transformer and a branch with 100 kVA, the
        // branch gets 100 and the head 350. The climb ends where `feeding` is empty, so a ring in
        // the topology would keep it going forever.
        for (std::optional<std::size_t> carrier = i; carrier; carrier = topology.feeding[*carrier])
            ratings[*carrier] += elements[i].transformer.s_tr;
    }
    return ratings;
}

/// The resistance and the mean cross-section of the head stretch.
void deriveHeadStretch(const std::vector<SchemeElement>& elements, const SchemeTopology& topology,
                       Feeder& feeder) {
    double length = 0;
    double volume = 0;
    feeder.reg = 0;
    for (const std::size_t i : headStretch(topology)) {
        length += elements[i].length;
        // Weights the cross-section by length: 1 km of 50 mm² and 3 km of 70 mm² give 260 / 4 = 65
        // mm².
        volume += elements[i].length * elements[i].crossSection;
        feeder.reg += elements[i].length * elements[i].wire.zr;
    }
    feeder.ss_gol = ratio(volume, length);
}

} // namespace

void deriveStructure(const std::vector<SchemeElement>& elements, const SchemeTopology& topology,
                     Feeder& feeder) {
    FeederStructure counted;
    for (const SchemeElement& element : elements) {
        const bool own = !element.consumerOwned;
        if (!element.link.transformer) {
            countLine(counted, element.wire, element.length, own);
        } else if (element.transformer.s_tr <= 0) {
            // A transformer without a rating raises this flag and is left out of the counts and
            // the no-load losses.
            feeder.tr0 = true;
        } else {
            countTransformer(counted, element.transformer.s_tr, own, element.link.switchedOff);
            // The losses are added to what the row already holds and are not cleared here, so `px`
            // and `qx` must be zero on entry.
            feeder.px += own ? element.transformer.px : 0;
            feeder.qx += own ? element.transformer.qx : 0;
        }
    }
    takeTransformerCounts(feeder, counted);
    feeder.dl_sum = counted.dl_sum;
    feeder.dl_bal = counted.dl_bal;
    deriveHeadStretch(elements, topology, feeder);
}

void deriveEquivalents(const std::vector<SchemeElement>& elements, const SchemeTopology& topology,
                       double nominalVoltage, Feeder& feeder) {
    const std::vector<double> ratings = ratingsBehind(elements, topology);
    Impedance lines;
    Impedance transformers;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const SchemeElement& element = elements[i];
        if (element.consumerOwned)
            continue;
        // Consumers' transformers still weigh here, because their load flows through the utility's
        // lines; just their own impedance is skipped above. A branch carrying 100 of 350 kVA
        // counts with (100/350)² ≈ 0.08 of its impedance, the head with 1.
        const double weight = square(ratio(ratings[i], feeder.st_sum));
        if (element.link.transformer)
            transformers += weight * Impedance(element.transformer.r_t, element.transformer.x_t);
        else
            lines += weight * element.length * Impedance(element.wire.zr, element.wire.zx);
    }
    feeder.re_lin = lines.real();
    feeder.xe_lin = lines.imag();
    feeder.re_tr = transformers.real();
    feeder.xe_tr = transformers.imag();
    feeder.rekv = feeder.re_lin + feeder.re_tr;
    feeder.xekv = feeder.xe_lin + feeder.xe_tr;

    // kVA over kV and √3 gives amperes: 400 kVA at 10 kV is about 23.1 A.
    const double fullCurrent = feeder.st_sum / nominalVoltage / rootOfThree;
    // The loss at full load as a share of that load, from MVA · Ω / kV²: 0.4 MVA through 5 Ω at 10
    // kV gives 2 / 100, or 2 %.
    feeder.dp_lin =
        std::min(largestPercent, percent(feeder.st_sum / kilo * feeder.re_lin, square(nominalVoltage)));
    feeder.imax = std::min(largestDensity, shareOf(fullCurrent, feeder.ss_gol));
    // Capped last, so that the density above is taken from the true cross-section.
    feeder.ss_gol = std::min(largestCrossSection, feeder.ss_gol);
}

} // namespace tiz::tiz10
