#pragma once

#include "platform/diagram/box_index.h"
#include "platform/diagram/label_ties.h"
#include "platform/diagram/scene.h"

#include <QStringList>

#include <vector>

namespace tiz {

namespace coverings {

inline bool isShown(const diagram::Label& label) {
    return !label.text.trimmed().isEmpty();
}

inline QString nameOf(const diagram::Label& label) {
    return label.text.section('\n', 0, 0);
}

/// The symbols that a label of its owner's kind could be read against: nodes for a node's, transformers for
/// one that names a transformer; none for one that names a point of its branch.
inline std::vector<QRectF> symbolsLike(const diagram::Scene& scene, const diagram::Label& label) {
    std::vector<QRectF> found;
    if (label.owner == diagram::LabelOwner::Node)
        for (const diagram::NodeShape& node : scene.shaps)
            found.push_back(node.box);
    else if (!label.symbol->isEmpty())
        for (const diagram::Picture& picture : scene.pic)
            found.push_back(picture.box);
    return found;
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

/// Each shown label that could be read as another's: one of a node without its symbol, one with a leader that
/// ends off its symbol, and one without a leader that stands nearer to another node or transformer than to
/// its own, as "first line / what is wrong".
inline QStringList labelsByAnotherSymbol(const diagram::Scene& scene) {
    using namespace coverings;
    QStringList found;
    for (const diagram::Label& label : scene.labs) {
        if (!isShown(label) || label.record == 0)
            continue;
        if (!label.symbol) {
            found << nameOf(label) + " / no symbol";
            continue;
        }
        const QRectF own = diagram::middleLine(*label.symbol);
        if (label.leader) {
            if (diagram::distance(QRectF(label.leader->p2(), QSizeF(0, 0)), own) > 0.5)
                found << nameOf(label) + " / its leader ends off its symbol";
            continue;
        }
        const double toOwn = diagram::distance(label.box, own);
        for (const QRectF& other : symbolsLike(scene, label))
            if (other != *label.symbol && diagram::distance(label.box, diagram::middleLine(other)) < toOwn)
                found << nameOf(label) + QString(" / %1, %2").arg(other.left()).arg(other.top());
    }
    return found;
}

} // namespace tiz
