/*
 * Turns the nodes and sections of a feeder into a scene. The builder first indexes the sections by
 * their end nodes, then walks the placed nodes, adding map buses, symbols, labels and the
 * transformers hanging from them, and finally adds the lines as branches. Transformers are thus
 * drawn with their start node and not as branches. The flag pred_sx separates the editor, with
 * numbers and names, from the view, where labels carry calculated results. SceneDraft collects the
 * parts and yields the finished scene.
 */
#include "tiz10/diagram/scene/feeder_scene.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/diagram/placement.h"
#include "tiz10/calc/numerics/phasor.h"
#include "tiz10/core/rows/widths.h"
#include "tiz10/diagram/layout.h"
#include "tiz10/diagram/scene/scene_draft.h"

#include <complex>
#include <unordered_map>

namespace tiz::tiz10 {

using namespace diagram;

namespace {

constexpr SchemeStyle feederStyle{.zooms = {{{{270, 180, 1.5}, 12, 200},
                                             {{180, 120, 1}, 8, 150},
                                             {{120, 80, 0.67}, 6, 100},
                                             {{90, 60, 0.5}, 4, 80}}},
                                  .bend = Bend::AtEndNode,
                                  .searchMargin = 5,
                                  .areaPerPixel = 50,
                                  .unplacedGetOwnCells = true};

constexpr std::array<double, 4> transformerHeights{120, 80, 60, 40}; ///< px, by zoom level
constexpr double transformerAspect = 0.4;                            ///< width over height
constexpr int busPerTransformer = 5;                                 ///< node sizes
constexpr double unknownCrossSection = 1000; ///< mm², so that a mark missing from the catalogue stands out

// The bounds between the drawings of a transformer by its loading, as shares of its rating.
constexpr double idleLoading = 0.1;
constexpr double lightLoading = 0.25;
constexpr double heavyOverload = 1.4;

/// Power over rating at maximum load; one half, which draws no attention, when the rating is unknown.
double loadingOf(const FeederSection& transformer, double unom) {
    // Switched off on either side, it carries nothing, whatever current the row still holds.
    if (transformer.podkt || transformer.podkn)
        return 0;
    // With i_rab 20, unom 10 and s_tran 400 this gives 20 * 10 * 1.732 / 400, about 0.87.
    return transformer.s_tran == 0 ? 0.5 : transformer.i_rab * unom * rootOfThree / transformer.s_tran;
}

// An unknown mark takes precedence over everything else, then comes an unusual loading if asked
// for, and last the picture made up of the switches and flags.
TransformerSymbol symbolOf(const FeederSection& transformer, double unom, bool byLoading) {
    if (transformer.err_name)
        return TransformerSymbol::UnknownMark;
    // A transformer that is off has loading 0 and so appears as Idle when drawn by loading.
    // Loadings from 0.25 to 1, both included, fall through to the ordinary pictures, and exactly
    // 1.4 still counts as Overloaded.
    const double loading = loadingOf(transformer, unom);
    if (byLoading && loading < lightLoading)
        return loading < idleLoading ? TransformerSymbol::Idle : TransformerSymbol::LightlyLoaded;
    if (byLoading && loading > 1)
        return loading > heavyOverload ? TransformerSymbol::HeavilyOverloaded : TransformerSymbol::Overloaded;
    // The tick uchet_top is offered in the dialog for energy alone, so one left over from before a
    // change of kind is ignored.
    const bool metered = transformer.uchet_top && transformer.tip_nagr == LoadKind::Energy;
    return static_cast<TransformerSymbol>(1 + 3 * (transformer.kbal + metered) + transformer.podkt +
                                          2 * transformer.podkn);
}

// For a line tip_nagr is read as a Material, while for a transformer the same column is a
// LoadKind, so this must not be called for transformers. Steel has one colour; the others have
// two, chosen by tip_lin.
Colour materialColour(const FeederSection& line) {
    if (line.tip_nagr == Material::Steel)
        return c_blue;
    if (line.tip_nagr == Material::Copper)
        return line.tip_lin ? c_dgreen : c_brown;
    return line.tip_lin ? c_black : c_gray;
}

/// Rounded, so that a voltage exactly on a bound counts as on it.
VoltageBounds boundsAround(double unom) {
    // For unom 10 the bounds are 9, 9.5, 10.5 and 11; the bare products could miss them in the
    // last binary digits.
    const auto share = [unom](double factor) { return roundTo(factor * unom, 9); };
    return {share(0.9), share(0.95), share(1.05), share(1.1)};
}

QString tipOf(const FeederSection& section) {
    QString tip = "Ветвь " + formatFixed(section.nyzln, 4) + "-" + formatFixed(section.nyzlk, 4) + " " +
                  trimBlanks(section.name) + "-" + trimBlanks(section.name1) + "\n";
    if (section.podkt)
        tip += "ОТКЛЮЧЕНА \n";
    if (section.isTransformer())
        tip +=
            padded(section.name, nameWidth) + "-" + padded(section.name1, nameWidth) + ": " + section.kodel;
    else
        tip += "Провод " + trimBlanks(section.kodel) + ", длина " + formatNumber(section.dl, 2) + " км";
    // Cutting comes last, so over-long names cost the end of the text and never the node numbers
    // at its start.
    return tip.left(longestTip);
}

QString markLine(const FeederSection& section) {
    const QString mark = trimBlanks(section.kodel);
    return section.isTransformer() ? mark : " " + mark + "; " + formatNumber(section.dl, 2) + "км";
}

QStringList lossLines(const FeederSection& section, bool asEnergies) {
    using Loss = std::complex<double>;
    const auto lines = [](const char* load, const char* idle, Loss total, Loss noLoad) {
        // The stored figures are totals that include the idle part: a total of 12 with 5 idle is
        // shown as 7 under load and 5 idle.
        const Loss underLoad = total - noLoad;
        QStringList texts{load + sFormat(underLoad.real(), underLoad.imag())};
        // Without idle losses the second text is left out, so the label has one line less.
        if (noLoad.real() + noLoad.imag() != 0)
            texts << idle + sFormat(noLoad.real(), noLoad.imag());
        return texts;
    };
    return asEnergies ? lines(" dW=", " dWx=", {section.dw, section.dwq}, {section.dwx, section.dwxq})
                      : lines(" dP=", " dPx=", {section.dp, section.dq}, {section.dpx, section.dqx});
}

class FeederSceneBuilder {
public:
    FeederSceneBuilder(const Table<FeederNode>& nodes, const Table<FeederSection>& sections,
                       const FeederSupply& supply, const SceneRequest& request)
        : sections_(sections), supply_(supply), request_(request), display_(request.display),
          draft_(request, feederStyle, nodes) {
        for (const RowId id : sections.ids()) {
            // try_emplace keeps the first section that ends at a node, so where several meet, the
            // later ones do not affect the voltage shown there.
            feeding_.try_emplace(sections[id].nyzlk, id);
            if (sections[id].isTransformer())
                transformersAt_[sections[id].nyzln].push_back(id);
        }
    }

    BuiltScene build() {
        for (const PlacedNode& node : draft_.nodes()) {
            // Comes before the visibility test, so the small map also gets the buses of nodes
            // outside the drawn part.
            addMapBus(node);
            if (draft_.shows(node))
                addNode(node);
        }
        // Runs over all sections, not just those at visible nodes: a line may cross the picture
        // with both ends outside it. Transformers are skipped, having been added with their start
        // nodes.
        for (const RowId id : sections_.ids())
            if (!sections_[id].isTransformer())
                draft_.addBranch(id, sections_[id], lookOf(sections_[id]));
        return draft_.finish();
    }

private:
    double endVoltage(const FeederSection& section) const {
        return display_.minimumRegime ? section.u_rmn : section.u_rab;
    }

    double voltageOf(const SchemeNode& node) const {
        // The editor works with the centre's umax for all nodes and does not use calculated
        // voltages.
        if (request_.pred_sx)
            return supply_.umax;
        if (const auto feeding = feeding_.find(node.nyzl); feeding != feeding_.end())
            return endVoltage(sections_[feeding->second]);
        // Reached when no section ends at the node, as at the supply bus, which has the centre's
        // own voltage.
        return display_.minimumRegime ? supply_.umin : supply_.umax;
    }

    QString nodeTip(const SchemeNode& node) const {
        const QString voltage = "\nРабочее напряжение " + formatFixed(voltageOf(node), 5, 1) + " кВ";
        return (nodeTitle(node) + (request_.pred_sx ? QString() : voltage)).left(longestTip);
    }

    LabelText nodeLabel(const SchemeNode& node) const {
        // Small levels leave room for the number alone. The view branch below puts the name first
        // and adds the voltage when asked.
        if (request_.pred_sx)
            return draft_.editLabel(draft_.isSmall()
                                        ? QStringList{QString::number(node.nyzl)}
                                        : QStringList{formatFixed(node.nyzl, 8), " " + node.nazv});
        QStringList lines{draft_.nodeName(node)};
        if (display_.nodeVoltages)
            lines << " U=" + formatFixed(voltageOf(node), 5, 1) + (draft_.isSmall() ? "" : " кВ");
        return draft_.viewLabel(lines);
    }

    QStringList resultLines(const FeederSection& section) const {
        QStringList lines;
        if (display_.sectionNames)
            lines << " " + trimBlanks(shownName(section));
        // The voltage at a transformer's end is stored in kilovolts and shown in volts: 0.4
        // becomes 400.
        if (display_.nodeVoltages && section.isTransformer())
            lines << " Uн=" + formatFixed(endVoltage(section) * kilo, 3).trimmed() + "B";
        if (display_.marks)
            lines << markLine(section);
        if (display_.currents && section.i_rab > 0) {
            // For a line i_rab is a current density, so it is multiplied by the cross-section in
            // s_tran: 1.2 A/mm² on 70 mm² is 84 A. For a transformer it is the current itself.
            const double current = section.isTransformer() ? section.i_rab : section.i_rab * section.s_tran;
            // The row holds the current at maximum load, which k_min scales down for the minimum
            // regime: 84 A with k_min 0.3 is shown as 25 A.
            lines << " I=" + formatNumber(current * (display_.minimumRegime ? supply_.k_min : 1), 0) + " A";
        }
        if (display_.flows)
            lines << (display_.asEnergies ? " W=" + sFormat(section.wp_tek, section.wq_tek)
                                          : " S=" + sFormat(section.p_rab, section.q_rab));
        if (display_.losses)
            lines << lossLines(section, display_.asEnergies);
        return lines;
    }

    LabelText sectionLabel(const FeederSection& section) const {
        if (!request_.pred_sx)
            return draft_.viewLabel(resultLines(section), narrowestSectionLabel);
        // At the small levels a blank handle is left, by which a transformer's label can still be moved.
        if (draft_.isSmall())
            return draft_.editLabel({" "});
        return draft_.editLabel(
            {QString("%1-%2").arg(section.nyzln).arg(section.nyzlk), " " + section.name1});
    }

    BranchLook lookOf(const FeederSection& line) const {
        // s_tran is a line's cross-section in mm² but a transformer's rating, so this look suits
        // lines only.
        const double crossSection = line.err_name ? unknownCrossSection : line.s_tran;
        const Colour byLoading = crossSection > 0 ? densityColour(line.i_rab) : c_gray;
        // The consumer's own lines are rose in both colourings. Otherwise the loading display wins
        // over the wire's material.
        return {.colour = line.kbal          ? c_rose
                          : display_.loading ? byLoading
                                             : materialColour(line),
                .inkColour = line.kbal ? c_rose : c_black,
                .crossSection = crossSection,
                .tip = tipOf(line),
                .label = sectionLabel(line)};
    }

    void addMapBus(const PlacedNode& node) {
        constexpr double cellsPerNodeSize = 0.1;
        constexpr double shortest = 5;  // px
        constexpr double thickness = 4; // px
        MiniMap& map = draft_.scene().map;
        // With bus_s 30 and a map cell of 4 the length is 30 * 4 * 0.1 = 12 px, 6 to each side of
        // the node. With bus_s 10 it is 4 px, below the shortest length, and nothing is drawn.
        const double length = node.row->bus_s * map.cellSize * cellsPerNodeSize;
        const QPointF half(length / 2, 0);
        if (length > shortest)
            map.add({{map.point(node.cell) - half, map.point(node.cell) + half}, c_brown, thickness});
    }

    void addNode(const PlacedNode& node) {
        const SchemeNode& row = *node.row;
        // Indexing creates an empty list for a node without transformers, which gives a bus of
        // length 0 and nothing to hang below. References into an unordered_map stay valid when it
        // grows.
        const RowIds& transformers = transformersAt_[row.nyzl];
        // Three transformers ask for a bus of 15 node sizes, passed on with half of that, 7.5.
        const int bus = busPerTransformer * static_cast<int>(transformers.size());
        const Colour colour =
            display_.loading ? voltageColour(voltageOf(row), boundsAround(supply_.unom)) : c_dgreen;
        const QString tip = nodeTip(row);
        const QRectF symbol = draft_.addNode(node, bus, bus / 2.0, colour, tip);

        // The tick pcntu governs node labels in the editor alone; in the view the row's own
        // pr_text decides through showsLabel().
        if ((!request_.pred_sx || request_.pcntu) && showsLabel(row.pr_text, request_.pred_sx)) {
            constexpr double aboveNode = 3; // px
            const LabelText text = nodeLabel(row);
            // Yellow marks a label that is set to hidden but still drawn. It wins over the red of
            // a sought node, and that over the voltage colour.
            const Colour ink = row.pr_text == LabelCode::Hidden ? c_yellow
                               : draft_.isSought(node)          ? c_red
                                                                : colour;
            draft_.addLabel({.colour = ink,
                             .tip = tip,
                             .owner = LabelOwner::Node,
                             .record = node.record,
                             .symbol = symbol},
                            text, draft_.centre(node) + QPointF(besideNode, -text.size.height() - aboveNode),
                            row);
        }
        // Starts from the lower edge of the node's symbol, half a node size below its centre.
        addTransformers(draft_.centre(node) + QPointF(0, draft_.zoom().nodeSize / 2), transformers);
    }

    /// Hangs the transformers side by side from the bus. Labels stand to their right, except that the first
    /// of several stands to the left of the node.
    void addTransformers(QPointF underNode, const RowIds& transformers) {
        // The heights are indexed by zoom level, so reg_m must lie between 0 and 3.
        const double height = transformerHeights[static_cast<std::size_t>(request_.reg_m)];
        QPointF corner = underNode + QPointF(besideNode, 0);
        bool labelToTheLeft = transformers.size() > 1;
        for (const RowId id : transformers) {
            const FeederSection& transformer = sections_[id];
            const QString tip = tipOf(transformer);
            const QRectF picture(corner, QSizeF(transformerAspect * height, height));
            draft_.scene().pic.push_back(
                {picture, symbolName(symbolOf(transformer, supply_.unom, display_.loading)), tip, id});
            // At height 120 a picture is 48 wide and the next starts 60 further on, leaving a gap
            // of 12. The step is taken before the label test, so a transformer with a hidden label
            // still keeps its place.
            corner.rx() += height / 2;
            if (transformer.pr_text != LabelCode::Shown)
                continue;
            const LabelText text = sectionLabel(transformer);
            // corner has already moved on, so a label on the right begins beyond its own picture.
            // On the left the text's width is subtracted, so that it ends at the node.
            draft_.addLabel(
                {.colour = c_brown, .tip = tip, .owner = LabelOwner::Branch, .record = id, .symbol = picture},
                text, labelToTheLeft ? underNode - QPointF(text.size.width(), 0) : corner, transformer);
            // Cleared only once a label has been drawn: if the first transformer's label is
            // hidden, the next visible one goes to the left.
            labelToTheLeft = false;
        }
    }

    // This and the next three members are references to the caller's objects, so the builder must
    // not outlive the call; sxema() makes it and uses it up in a single expression.
    const Table<FeederSection>& sections_;
    const FeederSupply& supply_;
    const SceneRequest& request_;
    const DisplaySettings& display_;
    SceneDraft draft_;
    std::unordered_map<int, RowId> feeding_;         ///< by node number: the first section that ends there
    std::unordered_map<int, RowIds> transformersAt_; ///< by the number of their start node
};

} // namespace

QString symbolName(TransformerSymbol symbol) {
    // Pads the number to two digits, so 5 gives "tr05" and 12 gives "tr12".
    return QString("tr%1").arg(static_cast<int>(symbol), 2, 10, QChar('0'));
}

BuiltScene sxema(const Table<FeederNode>& nodes, const Table<FeederSection>& sections,
                 const FeederSupply& supply, const SceneRequest& request) {
    return FeederSceneBuilder(nodes, sections, supply, request).build();
}

} // namespace tiz::tiz10
