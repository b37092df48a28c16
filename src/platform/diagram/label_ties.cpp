#include "platform/diagram/label_ties.h"

#include <algorithm>
#include <utility>

namespace tiz::diagram {
namespace {

constexpr double closeBy = 6; ///< px from a small symbol's centre within which a moved label stands on it

QSizeF areaOf(const Scene& scene) {
    return QSizeF(scene.viewport.form);
}

} // namespace

QRectF middleLine(const QRectF& symbol) {
    const QPointF middle = symbol.center();
    if (symbol.width() >= symbol.height())
        return {symbol.left(), middle.y(), symbol.width(), 0};
    return {middle.x(), symbol.top(), 0, symbol.height()};
}

QLineF shortestLine(const QRectF& from, const QRectF& to) {
    const auto ends = [](double fromLow, double fromHigh, double toLow, double toHigh) {
        if (fromHigh < toLow)
            return std::pair(fromHigh, toLow);
        if (toHigh < fromLow)
            return std::pair(fromLow, toHigh);
        const double shared = (std::max(fromLow, toLow) + std::min(fromHigh, toHigh)) / 2;
        return std::pair(shared, shared);
    };
    const auto [left, right] = ends(from.left(), from.right(), to.left(), to.right());
    const auto [top, bottom] = ends(from.top(), from.bottom(), to.top(), to.bottom());
    return {left, top, right, bottom};
}

Symbols::Symbols(const Scene& scene) : nodes_(areaOf(scene)), pictures_(areaOf(scene)) {
    for (const NodeShape& node : scene.shaps)
        nodes_.add(node.box);
    for (const Picture& picture : scene.pic)
        pictures_.add(picture.box);
}

std::vector<QRectF> Symbols::othersWithin(const Label& label, const QRectF& area) const {
    if (!label.symbol || (label.owner != LabelOwner::Node && label.symbol->isEmpty()))
        return {};
    std::vector<QRectF> found = (label.owner == LabelOwner::Node ? nodes_ : pictures_).within(area);
    std::erase(found, *label.symbol);
    return found;
}

std::optional<QRectF> Symbols::othersGroundAt(const Label& label, const QRectF& place) const {
    if (!label.symbol)
        return std::nullopt;
    const double toOwn = distance(place, middleLine(*label.symbol));
    std::optional<QRectF> nearest;
    double toNearest = toOwn;
    for (const QRectF& other : othersWithin(label, grown(place, toOwn))) {
        const QRectF line = middleLine(other);
        if (const double toOther = distance(place, line); toOther < toNearest) {
            nearest = grown(line, toOwn);
            toNearest = toOther;
        }
    }
    return nearest;
}

std::optional<QLineF> Symbols::leaderFor(const Label& label) const {
    if (!label.symbol)
        return std::nullopt;
    // How far the spacing took it is told by the symbol's centre: along a tall transformer or a long bus a
    // label may be as near to the symbol's line at its far end and still not be read as beside it.
    const QRectF centre(label.symbol->center(), QSizeF(0, 0));
    const double fromCentre = distance(label.box, centre);
    const bool taken = fromCentre > closeBy &&
                       fromCentre > distance(label.box.translated(-label.spacing), centre) + labelGap;
    if (!taken && !othersGroundAt(label, label.box))
        return std::nullopt;
    return shortestLine(label.box, middleLine(*label.symbol));
}

} // namespace tiz::diagram
