#pragma once

#include "tiz10/core/rows/objects.h"

#include <functional>
#include <vector>

namespace tiz::tiz10 {

struct Tables;

using LineFilter = std::function<bool(const Line04&)>;

/// Main line and branches, km.
double totalLength(const Line04& line);
/// A line without lengths is on a subscriber's balance.
bool isOwnLine(const Line04& line);
bool isOverhead(const Line04& line);
bool isCable(const Line04& line);

/// A row named `caption` that sums the lines which pass the filter. Counts, lengths, energies and losses are
/// added, `dw1` by squares; `i_s` is weighted by the number of lines; `d_rasp`, `f_faz`, `k_zap` and `tg` by
/// the energy. `kod_ur` is the worst of the lines'.
Line04 sumOfLines(const QString& caption, const std::vector<Line04>& lines, const LineFilter& counts = {});

/// `tip_lin` of the summary row of cable lines.
constexpr int cableSummaryKind = 5;

/// The 0.4 kV lines of an enterprise, summed by district and as a whole.
struct EnterpriseLineSums {
    std::vector<Line04> districts;
    Line04 total;
    Line04 ownLines, cables; ///< parts of the total
};
EnterpriseLineSums enterpriseLineSums(const Tables& tables, const KeyChain& enterprise);

/// The same as one list, without the rows that have no energy or no lines.
std::vector<Line04> enterpriseLineSummary(const Tables& tables, const KeyChain& enterprise);

} // namespace tiz::tiz10
