/*
 * Goes through the branches of a solved network, logs lines with a high current density and
 * transformers loaded beyond their rating, and tells whether there were any. `s_prov` serves as
 * the cross-section of a line and as the rated power of a transformer. The ratings of higher
 * windings are collected first, because a lower winding may come before the higher one in the
 * rows.
 */
#include "tizoc/calc/flow/overloads.h"

#include "platform/base/text.h"
#include "platform/base/units.h"
#include "tizoc/calc/flow/solver/flow_log.h"
#include "tizoc/core/rows/branch.h"

#include <cmath>
#include <unordered_map>

namespace tiz::tizoc::flow {
namespace {

constexpr double highCurrentDensity = 2; ///< A/mm²

/// The ratings of three-winding transformers by midpoint; the lower windings often have none of their own.
std::unordered_map<int, double> ratingsByMidpoint(const std::vector<Branch>& branches) {
    std::unordered_map<int, double> ratings;
    for (const Branch& branch : branches) {
        // `emplace` keeps the first rating found for a midpoint.
        if (branch.isHigherWinding() && branch.s_prov != 0)
            ratings.emplace(branch.nvk, branch.s_prov);
    }
    return ratings;
}

/// The warning about a branch of this cross-section or rated power, or an empty text.
QString overloadWarning(const Branch& branch, double rating) {
    if (branch.isLine()) {
        // 500 A in 240 mm² give 2.08 A/mm², which is reported as 2.1.
        const double density = branch.tok / rating;
        if (density <= highCurrentDensity)
            return {};
        return QString("*** Плотность тока в линии %1 - %2 составляет %3 А/мм2")
            .arg(branch.nvn)
            .arg(branch.nvk)
            .arg(formatFixed(density, 5, 1));
    }
    // 30 MW and 40 Mvar make 50 MVA; against a rating of 40000 the loading is 1.25, reported as 25
    // %.
    const double loading = std::hypot(branch.potok_p, branch.potok_q) * kilo / rating;
    if (loading <= 1)
        return {};
    return QString("*** Трансформатор %1 - %2 перегружен на %3 %")
        .arg(branch.nvn)
        .arg(branch.nvk)
        .arg(formatFixed((loading - 1) * 100, 5, 0));
}

} // namespace

bool reportOverloads(const std::vector<Branch>& branches, FlowLog& log) {
    const std::unordered_map<int, double> lent = ratingsByMidpoint(branches);
    bool overloaded = false;
    for (const Branch& branch : branches) {
        const double rating =
            branch.s_prov == 0 && lent.contains(branch.nvn) ? lent.at(branch.nvn) : branch.s_prov;
        // Without a positive rating there is nothing to divide by, and the branch is passed over.
        const QString warning = rating > 0 ? overloadWarning(branch, rating) : QString();
        if (!warning.isEmpty()) {
            log.add(warning);
            overloaded = true;
        }
    }
    return overloaded;
}

} // namespace tiz::tizoc::flow
