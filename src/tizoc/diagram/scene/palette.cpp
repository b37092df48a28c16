/*
 * Turns the state of nodes and branches into colours and line widths. For nodes, `fill` and `ink`
 * each pass a colour of their own to `marked`, which replaces it for a searched node, then by
 * district, then by voltage. For branches, `stroke` reaches the same precedence by overwriting, so
 * its later steps win. The palette keeps references to the request and the display settings, which
 * must outlive it.
 */
#include "tizoc/diagram/scene/palette.h"

#include "platform/base/units.h"
#include "platform/diagram/placement.h"
#include "tizoc/core/voltage_classes.h"
#include "tizoc/diagram/scene/texts.h"

#include <algorithm>
#include <cmath>

namespace tiz::tizoc {

using namespace diagram;

namespace {

constexpr double areaPerPixel = 50;    ///< mm² of a wire for each pixel of its line at 100 %
constexpr double widestLine = 6;       ///< px
constexpr double transformerWidth = 4; ///< px at 100 %

Colour typeColour(const DrawnNode& node) {
    // Plain nodes leave here, so the tests below see only nodes that generate or are not of type
    // `Load`.
    if (isPlain(node))
        return isPlainLoad(node) ? c_dgreen : c_gray;
    if (node.row.tip_uz == NodeType::Balancing)
        return c_red;
    if (node.row.tip_uz == NodeType::Supported)
        return c_hblue;
    return node.regime.p_gen < 0 ? c_yellow : c_green;
}

// The limits themselves count as normal: for a nominal 110, blue starts below 99 and red above
// 121.
Colour voltageColour(double voltage, double nominal) {
    constexpr double low = 0.9, high = 1.1;
    return voltage < low * nominal ? c_blue : voltage > high * nominal ? c_red : c_wiol;
}

/// By the apparent power as a share of the rated one.
Colour transformerColour(double loading) {
    // A loading of 0.03 gives `c_hblue`, 0.1 green, 0.2 up to 1 gray, 1.2 red and 1.5 yellow.
    constexpr double idle = 0.05, light = 0.2, full = 1, emergency = 1.4;
    if (loading > full)
        return loading > emergency ? c_yellow : c_red;
    if (loading < light)
        return loading < idle ? c_hblue : c_green;
    return c_gray;
}

} // namespace

bool isPlain(const DrawnNode& node) {
    return node.regime.p_gen == 0 && node.regime.q_gen == 0 && node.row.tip_uz == NodeType::Load;
}

bool isPlainLoad(const DrawnNode& node) {
    return isPlain(node) && (node.regime.p_load != 0 || node.regime.q_load != 0);
}

bool ScenePalette::colouredByRegime() const {
    return request_.view.reg_w == Colouring::Regime && request_.solved;
}

Colour ScenePalette::marked(const DrawnNode& node, Colour own) const {
    if (request_.pfind == node.row.n_uzl)
        return c_red;
    if (request_.view.reg_w == Colouring::Districts)
        return display_.districtColour(node.row.n_r);
    return colouredByRegime() ? voltageColour(node.regime.umod, node.row.unom) : own;
}

Colour ScenePalette::fill(const DrawnNode& node) const {
    return marked(node, typeColour(node));
}

Colour ScenePalette::ink(const DrawnNode& node) const {
    return marked(node, node.row.pr_text == LabelCode::Hidden ? c_yellow : c_blue);
}

bool ScenePalette::isSought(const DrawnBranch& branch) const {
    // The first test asks whether a search is set, not whether its number is nonzero.
    return request_.pfind && branch.row.touches(*request_.pfind);
}

Colour ScenePalette::loadingColour(const DrawnBranch& branch) const {
    // Returning here also keeps the divisions below from a zero rating.
    if (branch.rating <= 0)
        return c_gray;
    const BranchResults results = request_.pred_sx ? BranchResults() : BranchResults(branch.row);
    if (branch.row.isLine())
        return densityColour(results.tok / branch.rating);
    // `kilo` brings the power to the unit of the rating: flows of 30 and 40 make 50, and 50000
    // against a rating of 63000 is about 0.79, which is gray.
    const double power = std::hypot(signedFlow(results.potok_p, results.potok_pm),
                                    signedFlow(results.potok_q, results.potok_qm));
    return transformerColour(kilo * power / branch.rating);
}

Stroke ScenePalette::stroke(const DrawnBranch& branch) const {
    const Branch& row = branch.row;
    const double k_slow = sizesAt(request_.view.reg_m).grid.k_slow;
    Stroke stroke{c_brown, transformerWidth * k_slow};
    // With `k_slow` at 1, an `s_prov` of 240 gives 240 / 50 + 1 = 5.8 px, while 300 would give 7
    // and is held at 6.
    if (row.isLine())
        stroke = {display_.lineColour(classVoltage(row.unom)),
                  std::min(row.s_prov / areaPerPixel * k_slow + 1, widestLine)};
    if (colouredByRegime())
        stroke.colour = loadingColour(branch);
    // This replaces the whole stroke and so drops the loading colour. The steps after it change
    // the colour alone, which leaves a switched-off branch thin and dash-dotted even when it is
    // searched for.
    if (row.otkl == 0)
        stroke = {display_.switchedOffColour(), 1, LineStyle::DashDot};
    if (request_.view.reg_w == Colouring::Districts)
        stroke.colour = display_.districtColour(row.n_r);
    if (isSought(branch))
        stroke.colour = c_red;
    return stroke;
}

// Unlike a node's label, this one ignores districts and the regime.
Colour ScenePalette::ink(const DrawnBranch& branch) const {
    if (isSought(branch))
        return c_red;
    if (branch.row.pr_text == LabelCode::Hidden)
        return c_yellow;
    return branch.row.isLine() ? c_gray : c_brown;
}

} // namespace tiz::tizoc
