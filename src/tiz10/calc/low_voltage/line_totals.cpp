/*
 * Condenses many 0.4 kV line rows into summary rows of the same type, so that a sum can be handled
 * like a line. sumOfLines does the arithmetic, enterpriseLineSums applies it to each district and
 * to the whole enterprise, and enterpriseLineSummary flattens the outcome into a list.
 */
#include "tiz10/calc/low_voltage/line_totals.h"

#include "platform/base/numbers.h"
#include "tiz10/core/tables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tiz::tiz10 {

double totalLength(const Line04& line) {
    return line.dlina + line.dlina3f + line.dlina1f;
}

bool isOwnLine(const Line04& line) {
    return totalLength(line) > 0;
}

bool isOverhead(const Line04& line) {
    return line.tip_lin == LineKind::Overhead380 || line.tip_lin == LineKind::Overhead220;
}

// Not the opposite of isOverhead: a line of some other kind is neither, a case that dropPerMoment
// tests for.
bool isCable(const Line04& line) {
    return line.tip_lin == LineKind::Cable380 || line.tip_lin == LineKind::Cable220;
}

Line04 sumOfLines(const QString& caption, const std::vector<Line04>& lines, const LineFilter& counts) {
    constexpr std::array added{&Line04::dlina, &Line04::dlina3f, &Line04::dlina1f,
                               &Line04::w_ras, &Line04::dw,      &Line04::dw3};
    constexpr std::array weightedByEnergy{&Line04::d_rasp, &Line04::f_faz, &Line04::k_zap, &Line04::tg};
    Line04 sum;
    sum.nazv = caption;
    for (const Line04& line : lines) {
        // An empty filter converts to false, so without one every line counts.
        if (counts && !counts(line))
            continue;
        sum.kol_vo += line.kol_vo;
        // Taking the maximum gives the worst verdict only as long as graver codes have larger
        // values.
        sum.kod_ur = std::max(sum.kod_ur, line.kod_ur);
        sum.dw1 = std::hypot(sum.dw1, line.dw1);
        sum.i_s += line.i_s * line.kol_vo;
        for (const auto column : added)
            sum.*column += line.*column;
        // Holds a sum of products until the division after the loop, when w_ras is complete: k_zap
        // 0.5 at 100 and 0.8 at 50 give 90 / 150 = 0.6.
        for (const auto column : weightedByEnergy)
            sum.*column += line.*column * line.w_ras;
    }
    sum.i_s = ratio(sum.i_s, sum.kol_vo);
    for (const auto column : weightedByEnergy)
        sum.*column = ratio(sum.*column, sum.w_ras);
    return sum;
}

EnterpriseLineSums enterpriseLineSums(const Tables& tables, const KeyChain& enterprise) {
    const auto linesOf = [&](const KeyChain& key) { return tables.fid04.rows(tables.fid04.under(key)); };
    EnterpriseLineSums sums;
    for (const District& district : tables.res.rows(tables.res.under(enterprise)))
        sums.districts.push_back(sumOfLines(district.name, linesOf(district.districtKey())));

    const std::vector<Line04> lines = linesOf(enterprise);
    sums.total = sumOfLines("Всего по ПЭС", lines);
    // This row and the next overlap, as a cable line with a length is in both; they do not add up
    // to the total.
    sums.ownLines = sumOfLines("В т.ч. без абонентских линий", lines, isOwnLine);
    sums.cables = sumOfLines("В т.ч. для кабельных линий", lines, isCable);
    sums.cables.tip_lin = cableSummaryKind;
    return sums;
}

std::vector<Line04> enterpriseLineSummary(const Tables& tables, const KeyChain& enterprise) {
    const EnterpriseLineSums sums = enterpriseLineSums(tables, enterprise);
    std::vector<Line04> rows = sums.districts;
    rows.insert(rows.end(), {sums.total, sums.ownLines, sums.cables});
    // A dropped row shifts those after it, so rows must be told apart by caption or tip_lin, not
    // by position.
    std::erase_if(rows, [](const Line04& row) { return row.w_ras <= 0 || row.kol_vo <= 0; });
    return rows;
}

} // namespace tiz::tiz10
