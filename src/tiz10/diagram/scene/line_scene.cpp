/*
 * Turns the node and section tables of a 0.4 kV line into a drawable scene. The builder first
 * indexes the sections by the node they end at, because a node's phase voltages and loads are read
 * from the section that feeds it. It then adds the visible nodes, gives each section to the shared
 * draft with its colours and texts ready, and has the draft finish the scene. The request's
 * `pred_sx` flag replaces the calculated results in the labels by the short texts of the editor.
 */
#include "tiz10/diagram/scene/line_scene.h"

#include "platform/base/text.h"
#include "platform/base/units.h"
#include "platform/diagram/placement.h"
#include "tiz10/diagram/scene/scene_draft.h"

#include <unordered_map>

namespace tiz::tiz10 {

using namespace diagram;

namespace {

// SceneDraft picks an entry by the numeric value of the requested zoom, so the order here must
// follow that of `Zoom`, from the largest level to the smallest. The draft keeps a reference to
// this style, which works because it is a constant of static lifetime.
constexpr SchemeStyle lineStyle{.zooms = {{{{240, 240, 1.5}, 12, 200},
                                           {{180, 180, 1}, 9, 150},
                                           {{120, 120, 0.67}, 6, 100},
                                           {{90, 90, 0.5}, 5, 80}}},
                                .bend = Bend::AtUpperNode,
                                .searchMargin = 50,
                                .areaPerPixel = 25,
                                .unplacedGetOwnCells = false};

constexpr VoltageBounds phaseVoltageBounds{200, 210, 230, 240}; ///< V

QString volts(double voltage) {
    return formatFixed(voltage, 5, 1);
}

// The neutral's voltage Uo is printed for the maximum regime only; the other one gives just the
// three phases.
QStringList voltageLines(const LineSection& feeding, bool minimumRegime) {
    if (minimumRegime)
        return {" Ua=" + volts(feeding.u_rmna) + ",Ub=" + volts(feeding.u_rmnb),
                " Uc=" + volts(feeding.u_rmnc)};
    return {" Ua=" + volts(feeding.u_raba) + ",Ub=" + volts(feeding.u_rabb),
            " Uc=" + volts(feeding.u_rabc) + ",Uo=" + volts(feeding.u_rab0)};
}

// The factor brings currents of maximum load to the regime shown: with 0.4, a stored 100 A is
// printed as 40 A.
QStringList currentLines(const LineSection& section, double factor) {
    const auto amperes = [factor](double current, int width) { return formatFixed(current * factor, width); };
    return {" Ia=" + amperes(section.i_raba, 5) + ",Ib=" + amperes(section.i_rabb, 4),
            " Ic=" + amperes(section.i_rabc, 5) + ",Io=" + amperes(section.i_rab0, 4)};
}

// Active and reactive parts get the same factor, so it can turn powers into energies without
// changing their ratio.
QStringList flowLines(const LineSection& section, const QString& quantity, double factor) {
    const auto line = [&](const char* phase, double active, double reactive) {
        return " " + quantity + phase + "=" + sFormat(active * factor, reactive * factor);
    };
    return {line("a", section.p_raba, section.q_raba), line("b", section.p_rabb, section.q_rabb),
            line("c", section.p_rabc, section.q_rabc), line("o", section.p_rab0, section.q_rab0)};
}

// Energy and power losses have fields of their own in the row, so no factor is applied here,
// unlike in flowLines().
QStringList lossLines(const LineSection& section, bool asEnergies) {
    if (asEnergies)
        return {" dWa=" + sFormat(section.dw_a) + ",dWb=" + sFormat(section.dw_b),
                " dWc=" + sFormat(section.dw_c) + ",dWo=" + sFormat(section.dw_0)};
    return {" dPa=" + sFormat(section.dp_a) + ",dPb=" + sFormat(section.dp_b),
            " dPc=" + sFormat(section.dp_c) + ",dPo=" + sFormat(section.dp_0)};
}

class LineSceneBuilder {
public:
    LineSceneBuilder(const Table<LineNode>& nodes, const Table<LineSection>& sections,
                     const LineSupply& supply, const SceneRequest& request)
        : sections_(sections), supply_(supply), request_(request), display_(request.display),
          draft_(request, lineStyle, nodes) {
        // The map points into the rows of the table, so the table must stay unchanged while the
        // builder lives. try_emplace() leaves an existing entry alone, which is why the first of
        // several sections ending at one node wins.
        for (const LineSection& section : sections)
            feeding_.try_emplace(section.nyzlk, &section);
    }

    BuiltScene build() {
        for (const PlacedNode& node : draft_.nodes())
            if (draft_.shows(node))
                addNode(node);
        // Sections are not filtered here as nodes are: the draft also puts those outside the
        // window on the mini-map.
        for (const RowId id : sections_.ids())
            draft_.addBranch(id, sections_[id], lookOf(sections_[id]));
        return draft_.finish();
    }

private:
    /// The editor colours by the maximum regime whatever the settings say.
    bool minimumRegime() const { return display_.minimumRegime && !request_.pred_sx; }

    double currentFactor() const { return minimumRegime() ? supply_.k_min04 : 1; }

    /// Turns kW at maximum load into what the labels show: themselves, or thousand kWh over the period.
    double powerFactor() const {
        // With a fill factor of 0.5 and 30 days this is 0.5 * 30 * 24 / 1000 = 0.36, so 10 kW
        // becomes 3.6 thousand kWh.
        return display_.asEnergies ? supply_.k_zap04 * supply_.kol_day * hoursPerDay * milli : 1;
    }

    /// The section whose results describe the node; the editor shows no results.
    const LineSection* feedingOf(const SchemeNode& node) const {
        const auto found = feeding_.find(node.nyzl);
        // The test for a missing entry comes first, so the iterator is read only when it points to
        // a section. Callers must expect null, both in the editor and for nodes where no section
        // ends, such as the start of the line.
        return found == feeding_.end() || request_.pred_sx ? nullptr : found->second;
    }

    /// The highest phase voltage, V.
    double voltageOf(const SchemeNode& node) const {
        if (const LineSection* feeding = feedingOf(node))
            return std::max({feeding->u_raba, feeding->u_rabb, feeding->u_rabc});
        // Without a feeding section the node takes the voltage of the supplying bus.
        return minimumRegime() ? supply_.umn_04 : supply_.umx_04;
    }

    /// One text for each phase that has a load at the node.
    QStringList phaseLoads(const SchemeNode& node) const {
        QStringList loads;
        const auto add = [&](const char* phase, double watts) {
            // Phases without load add no text, so the length of the list is also the number of
            // loaded phases, which addNode() relies on. Watts become kilowatts before
            // powerFactor() is applied.
            if (watts > 0)
                loads << (display_.asEnergies ? " W" : " P") + QString(phase) + "=" +
                             sFormat(watts * milli * powerFactor());
        };
        if (const LineSection* feeding = feedingOf(node)) {
            add("a", feeding->p_a);
            add("b", feeding->p_b);
            add("c", feeding->p_c);
        }
        return loads;
    }

    QString nodeTip(const SchemeNode& node) const {
        if (request_.pred_sx)
            return formatFixed(node.nyzl, 8) + " " + node.nazv;
        return nodeTitle(node) + "\nUmax=" + volts(voltageOf(node)) + " В";
    }

    // The editor gets a single line, cut down to the number at small zooms. The viewer gets the
    // name, then the voltages and the loads as far as the settings ask for them.
    LabelText nodeLabel(const SchemeNode& node, const QStringList& loads) const {
        if (request_.pred_sx)
            return draft_.editLabel({draft_.isSmall() ? QString::number(node.nyzl) : nodeTip(node)});
        QStringList lines{draft_.nodeName(node)};
        if (display_.nodeVoltages && request_.reg_m != Zoom::Percent25) {
            const LineSection* feeding = feedingOf(node);
            // Node 0 shows the one bus voltage instead of phase values. A node without a feeding
            // section prints the values of a default row, which keeps the label's layout the same.
            lines << (node.nyzl == 0
                          ? QStringList{" U=" + volts(voltageOf(node))}
                          : voltageLines(feeding ? *feeding : LineSection(), display_.minimumRegime));
        }
        // Each load text starts with a blank, so they can be joined into one line without a
        // separator.
        if (display_.flows && !loads.isEmpty())
            lines << loads.join(QString());
        return draft_.viewLabel(lines);
    }

    void addNode(const PlacedNode& node) {
        const SchemeNode& row = *node.row;
        const QStringList loads = phaseLoads(row);
        const QString tip = nodeTip(row);
        const Colour colour = display_.loading ? voltageColour(voltageOf(row), phaseVoltageBounds) : c_dgreen;
        // The number of loaded phases is the least bus length: three loads give a bus of at least
        // 3 and a square symbol, while none leaves the row's own length and a round one.
        const QRectF symbol = draft_.addNode(node, static_cast<int>(loads.size()), 0, colour, tip);
        if (row.pr_text == LabelCode::Shown)
            draft_.addLabel({.colour = draft_.isSought(node) ? c_red : c_dgreen,
                             .tip = tip,
                             .owner = LabelOwner::Node,
                             .record = node.record,
                             .symbol = symbol},
                            nodeLabel(row, loads),
                            draft_.centre(node) + QPointF(besideNode, draft_.zoom().nodeSize), row);
    }

    QString sectionTip(const LineSection& section) const {
        const QString title = "Ветвь " + formatFixed(section.nyzln, 8) + "-" + formatFixed(section.nyzlk, 8) +
                              " " + trimBlanks(section.name);
        if (request_.pred_sx)
            return title;
        return title + (section.podkt ? "\nОТКЛЮЧЕНА " : "") + "\nПровод " + trimBlanks(section.kodel) +
               ", длина " + formatNumber(section.dl, 0) + " м";
    }

    // The order of the tests is the order of the lines in the label, and each setting adds its
    // lines independently of the others.
    LabelText sectionLabel(const LineSection& section) const {
        if (request_.pred_sx)
            return draft_.editLabel({QString("%1-%2").arg(section.nyzln).arg(section.nyzlk)});
        QStringList lines;
        if (display_.sectionNames)
            lines << " " + trimBlanks(section.name);
        if (display_.marks)
            lines << " " + trimBlanks(section.kodel) + "; " + formatNumber(section.dl, 0) + "м";
        if (display_.currents)
            lines << currentLines(section, currentFactor());
        // The letter and the factor depend on the same setting and must change together, or
        // energies would be labelled as powers.
        if (display_.flows)
            lines << flowLines(section, display_.asEnergies ? "W" : "S", powerFactor());
        if (display_.losses)
            lines << lossLines(section, display_.asEnergies);
        return draft_.viewLabel(lines, narrowestSectionLabel);
    }

    // Without the loading display the colour only tells the two kinds of `tip_lin` apart. With it,
    // the most loaded phase decides: 120 A in 50 mm² gives a density of 2.4 A/mm². A section
    // without a cross-section turns gray, which also avoids a division by zero.
    Colour colourOf(const LineSection& section) const {
        if (!display_.loading)
            return section.tip_lin ? c_black : c_gray;
        const double current = std::max({section.i_raba, section.i_rabb, section.i_rabc}) * currentFactor();
        return section.s_pr > 0 ? densityColour(current / section.s_pr) : c_gray;
    }

    BranchLook lookOf(const LineSection& section) const {
        // The values are matched to the fields of BranchLook by position, and the two colours
        // would swap without an error if their order changed.
        return {colourOf(section), c_black, section.s_pr, sectionTip(section), sectionLabel(section)};
    }

    const Table<LineSection>& sections_;
    const LineSupply& supply_;
    const SceneRequest& request_;
    const DisplaySettings& display_;
    SceneDraft draft_;
    /// By node number: the first section that ends there.
    std::unordered_map<int, const LineSection*> feeding_;
};

} // namespace

BuiltScene sxem04(const Table<LineNode>& nodes, const Table<LineSection>& sections, const LineSupply& supply,
                  const SceneRequest& request) {
    // The builder serves for one call, as build() moves the finished scene out of its draft.
    return LineSceneBuilder(nodes, sections, supply, request).build();
}

} // namespace tiz::tiz10
