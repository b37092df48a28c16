/*
 * Turns the generalised parameters of 0.4 kV lines into explicit sections, and creates, filters
 * and bulk-edits the line rows. `generateSchemes` joins the two tables involved: `schemeOf` builds
 * the sections in memory, they are appended to `uch_04`, and the line in `fid04` is then switched
 * to the scheme method. No state is kept here between calls.
 */
#include "tiz10/entry/feeder_lines.h"

#include "platform/base/text.h"
#include "platform/base/units.h"
#include "tiz10/calc/low_voltage/line_totals.h"

#include <algorithm>
#include <array>

namespace tiz::tiz10 {
namespace {

using PhaseWeights = std::array<double, 3>;
constexpr PhaseWeights mainLineLoad{100, 100, 100};
constexpr PhaseWeights threePhaseBranchLoad{50, 50, 0};
constexpr PhaseWeights singlePhaseBranchLoad{0, 0, 50};

/// "AC- 35" for an overhead line of 35 mm².
QString markOf(const Line04& line) {
    return (isCable(line) ? "KA-" : "AC-") + formatFixed(line.f_faz, 3);
}

/// The main line, and at its end one section for each kind of branch that the line has. The scheme stands
/// for each line of the group, whose lengths are totals over its lines.
std::vector<LineSection> schemeOf(const Line04& line) {
    // A count of 0 or less is taken as 1, which keeps the division below defined. With `dlina` 1.2
    // and `kol_vo` 3, the main section gets 1.2 / 3 * 1000 = 400.
    const int lineCount = std::max(1, line.kol_vo);
    std::vector<LineSection> sections;
    const auto add = [&](int from, int to, const QString& name, double km, const PhaseWeights& load) {
        LineSection& section = sections.emplace_back();
        setKey(section, line.lineKey());
        section.nyzln = from;
        section.nyzlk = to;
        section.name = name;
        section.dl = km / lineCount * kilo;
        section.kodel = section.kodel0 = markOf(line);
        section.tip_nagr = PhaseLoadKind::Weight;
        section.nagra = load[0];
        section.nagrb = load[1];
        section.nagrc = load[2];
    };
    // Node numbers are fixed: both branches start at node 1, the end of the main line. A line
    // without `dlina3f` simply has no node 2, and its single-phase branch still ends at 3.
    add(0, 1, line.nazv, line.dlina, mainLineLoad);
    if (line.dlina3f > 0)
        add(1, 2, "2-3ф участки", line.dlina3f, threePhaseBranchLoad);
    if (line.dlina1f > 0)
        add(1, 3, "1ф участки", line.dlina1f, singlePhaseBranchLoad);
    return sections;
}

} // namespace

int methodOf(const Line04& line) {
    return std::clamp<int>(line.n_sx, LineMethod::Generalised, LineMethod::VoltageDrop);
}

RowIds linesOfMethod(const Tables& tables, const KeyChain& feeder, int method) {
    RowIds lines = tables.fid04.under(feeder);
    // Compares through `methodOf`, so a line with an unset `n_sx` is found among the generalised
    // ones.
    std::erase_if(lines, [&](RowId id) { return methodOf(tables.fid04[id]) != method; });
    return lines;
}

Line04 typicalLine(int method) {
    Line04 line;
    line.nazv = "ТП новые";
    line.n_sx = method;
    line.tip_lin = LineKind::Overhead380;
    line.kol_vo = 1;
    line.f_faz = 35;
    line.d_rasp = 0.5;
    line.k_zap = 0.5;
    line.k_min = 0.3;
    line.tg = 0.4;
    line.rnf = 1;
    return line;
}

void generateSchemes(Tables& tables, const RowIds& lines) {
    for (const RowId id : lines) {
        // A line with sections keeps both them and its `n_sx`, so a second call adds no
        // duplicates.
        if (tables.uch_04.find(tables.fid04[id].lineKey()) != noRow)
            continue;
        tables.uch_04.appendAll(schemeOf(tables.fid04[id]));
        tables.fid04.edit(id).n_sx = LineMethod::Scheme;
    }
}

void setInAllLines(Tables& tables, const KeyChain& object, double Line04::*member, double value) {
    for (const RowId id : tables.fid04.under(object))
        tables.fid04.edit(id).*member = value;
}

} // namespace tiz::tiz10
