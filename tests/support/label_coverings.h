#pragma once

#include "platform/diagram/scene.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tiz {

namespace coverings {

inline bool isShown(const diagram::Label& label) {
    return !label.text.trimmed().isEmpty();
}

inline QString nameOf(const diagram::Label& label) {
    return label.text.section('\n', 0, 0);
}

/// 0 when the boxes touch or overlap.
inline double distance(const QRectF& a, const QRectF& b) {
    const double across = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double down = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(across, down);
}

/// The boxes of the symbols of the kind of `own`, nodes or transformers; none when it is neither.
inline std::vector<QRectF> symbolsLike(const diagram::Scene& scene, const QRectF& own) {
    std::vector<QRectF> nodes, pictures;
    for (const diagram::NodeShape& node : scene.shaps)
        nodes.push_back(node.box);
    for (const diagram::Picture& picture : scene.pic)
        pictures.push_back(picture.box);
    if (std::ranges::find(nodes, own) != nodes.end())
        return nodes;
    if (std::ranges::find(pictures, own) != pictures.end())
        return pictures;
    return {};
}

} // namespace coverings

/// Each pair of shown labels of the scene that overlap, as "first line / first line".
inline QStringList overlappingLabels(const diagram::Scene& scene) {
    using namespace coverings;
    QStringList found;
    for (auto label = scene.labs.begin(); label != scene.labs.end(); ++label)
        for (auto other = label + 1; other != scene.labs.end(); ++other)
            if (isShown(*label) && isShown(*other) && label->box.intersects(other->box))
                found << nameOf(*label) + " / " + nameOf(*other);
    return found;
}

/// Those, and each shown label over the symbol of a node or a transformer.
inline QStringList labelCoverings(const diagram::Scene& scene) {
    using namespace coverings;
    QStringList found = overlappingLabels(scene);
    for (const diagram::Label& label : scene.labs) {
        if (!isShown(label))
            continue;
        for (const diagram::NodeShape& node : scene.shaps)
            if (label.box.intersects(node.box))
                found << nameOf(label) + " / node " + QString::number(node.nomer);
        for (const diagram::Picture& picture : scene.pic)
            if (label.box.intersects(picture.box))
                found << nameOf(label) + " / " + picture.tip.section('\n', 0, 0);
    }
    return found;
}

/// Each shown label of a node or a transformer that has no leader and stands nearer to another node or
/// transformer than to its own, as "first line / the other's box".
inline QStringList labelsByAnotherSymbol(const diagram::Scene& scene) {
    using namespace coverings;
    QStringList found;
    for (const diagram::Label& label : scene.labs) {
        if (!isShown(label) || !label.symbol || label.leader)
            continue;
        const double toOwn = distance(label.box, *label.symbol);
        for (const QRectF& other : symbolsLike(scene, *label.symbol))
            if (distance(label.box, other) < toOwn)
                found << nameOf(label) + QString(" / %1, %2").arg(other.left()).arg(other.top());
    }
    return found;
}

} // namespace tiz
