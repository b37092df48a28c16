#pragma once

#include "platform/diagram/scene.h"

#include <QStringList>

namespace tiz {

namespace coverings {

inline bool isShown(const diagram::Label& label) {
    return !label.text.trimmed().isEmpty();
}

inline QString nameOf(const diagram::Label& label) {
    return label.text.section('\n', 0, 0);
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

} // namespace tiz
