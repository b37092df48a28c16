/*
 * Keeps a scene on display between refreshes and alters it while the pointer moves. `press` fixes
 * the origin from which later calls measure their travel. `select` marks what the band encloses
 * and then takes a snapshot; `dragSelection` places everything from that snapshot plus the whole
 * travel, so repeated moves do not add up. A label dragged by itself goes through grab, drag and
 * drop, and starts from its own saved corner.
 */
#include "platform/diagram/stage.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace tiz::diagram {
namespace {

constexpr int pickSamples = 20; ///< points of a segment that a band without nodes is tested against

template <class Primitive>
void markInside(std::vector<Primitive>& primitives, const QRectF& frame) {
    // The upper left corner alone decides, so a symbol that sticks out of the frame to the right
    // or below is still marked.
    for (Primitive& primitive : primitives)
        primitive.selected = strictlyWithin(frame, primitive.box.topLeft());
}

template <class Primitive>
void shiftMarked(std::vector<Primitive>& shown, const std::vector<Primitive>& before, QPointF shift) {
    // The count comes from the snapshot because `addProvisional` may have lengthened the shown
    // list since; symbols appended there stay where they are.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i].selected)
            shown[i].box = before[i].box.translated(shift);
}

/// The segments of one branch follow each other, so only the last entry can be a repeat.
void addOnce(std::vector<RowId>& records, RowId record) {
    if (records.empty() || records.back() != record)
        records.push_back(record);
}

} // namespace

void Stage::show(Scene scene) {
    const QPointF pressed = pressed_; // a refresh may come in the middle of a gesture
    *this = Stage();
    // Only the press point survives. The frame and the grabbed label are gone, so `dragSelection`
    // and `dragLabel` return at once instead of using marks and indices that belong to the
    // previous scene.
    pressed_ = pressed;
    shown_ = std::move(scene);
}

Hit Stage::hit(QPointF point) const {
    return frame_ && frame_->contains(point) ? Hit{Hit::Frame} : hitTest(shown_, point);
}

QString Stage::tip(QPointF point) const {
    return rubberLine_ && passesNear(*rubberLine_, point) ? "Новая ветвь" : tipAt(shown_, point);
}

void Stage::press(QPointF point) {
    pressed_ = point;
}

void Stage::spanFrame(QPointF pointer) {
    frame_ = QRectF(pressed_, pointer).normalized();
}

void Stage::select(QPointF pointer) {
    spanFrame(pointer);
    frameCorner_ = frame_->topLeft();
    markInside(shown_.shaps, *frame_);
    markInside(shown_.pic, *frame_);
    // Labels with record 0 cannot be moved, so they stay unmarked even inside the frame.
    for (Label& label : shown_.labs)
        label.selected = label.record > 0 && strictlyWithin(*frame_, label.box.topLeft());
    // The node list must be complete before `markSegments` runs, which chooses its way of marking
    // by whether that list is empty.
    selection_ = {};
    for (const NodeShape& node : shown_.shaps)
        if (node.selected)
            selection_.nodes.push_back(node.nomer);
    markSegments(*frame_);
    // Taken after all marking, because `shiftMarked` reads the marks from the snapshot, as does
    // `labelsMovingWithSelection` on the next line.
    atSelection_ = shown_;
    movingLabels_ = labelsMovingWithSelection();
}

void Stage::markSegments(const QRectF& frame) {
    // A band without nodes picks the branches that it crosses. Both ends of such a segment get the
    // same mark, so it moves as a whole; with nodes enclosed, each end is tested on its own.
    const bool picking = selection_.nodes.empty();
    markedEnds_.clear();
    for (Segment& segment : shown_.lins) {
        MarkedEnds ends;
        if (segment.record > 0 && picking)
            ends.first = ends.second = passesThrough(segment.line, frame, pickSamples);
        else if (segment.record > 0)
            ends = {within(frame, segment.line.p1()), within(frame, segment.line.p2())};
        // Grid lines get an unmarked entry too, which keeps this list index for index with `lins`.
        markedEnds_.push_back(ends);
        segment.selected = ends.first || ends.second;
        if (segment.selected)
            addOnce(selection_.touched, segment.record);
        if (ends.first && ends.second)
            addOnce(selection_.enclosed, segment.record);
        if (segment.selected && picking)
            selection_.picked = segment;
    }
}

void Stage::dragSelection(QPointF pointer) {
    if (!frame_)
        return;
    // The travel is measured to the clamped pointer, so the frame stops following once the pointer
    // leaves the window.
    const QPointF shift = travel(viewport().clamped(pointer));
    frame_->moveTopLeft(frameCorner_ + shift);
    shiftMarked(shown_.shaps, atSelection_.shaps, shift);
    shiftMarked(shown_.labs, atSelection_.labs, shift);
    // A leader whose label or symbol moves is left out until the build after the drop ties the label again.
    for (std::size_t i = 0; i < shown_.labs.size(); ++i) {
        const Label& before = atSelection_.labs[i];
        // With no travel the saved leader comes back, so dragging to the press point and holding
        // there restores the picture.
        shown_.labs[i].leader =
            !shift.isNull() && i < movingLabels_.size() && movingLabels_[i] ? std::nullopt : before.leader;
    }
    shiftMarked(shown_.pic, atSelection_.pic, shift);
    // An unmarked end stays put while the other follows. A segment from (10, 20) to (10, 80) with
    // only its second end marked and a shift of (5, 0) is shown from (10, 20) to (15, 80), slanted
    // until the next scene.
    for (std::size_t i = 0; i < markedEnds_.size(); ++i) {
        const QLineF& before = atSelection_.lins[i].line;
        shown_.lins[i].line = {before.p1() + (markedEnds_[i].first ? shift : QPointF()),
                               before.p2() + (markedEnds_[i].second ? shift : QPointF())};
    }
}

// A label holds no index of its symbol, only the symbol's box, so the two are matched by exactly
// equal edges. A label box computed with even a slight difference would not be recognized as
// belonging to a marked symbol.
std::vector<bool> Stage::labelsMovingWithSelection() const {
    using Edges = std::tuple<double, double, double, double>;
    // The edges go into a tuple because `std::set` needs an ordering, which `QRectF` does not
    // have.
    const auto edgesOf = [](const QRectF& box) {
        return Edges(box.left(), box.top(), box.right(), box.bottom());
    };
    std::set<Edges> markedSymbols;
    const auto collect = [&](const auto& symbols) {
        for (const auto& symbol : symbols)
            if (symbol.selected)
                markedSymbols.insert(edgesOf(symbol.box));
    };
    collect(atSelection_.shaps);
    collect(atSelection_.pic);
    std::set<RowId> movingBranches;
    // Only segments with a record above 0 ever have marked ends, so 0 does not get into the set
    // and cannot match a fixed label.
    for (std::size_t i = 0; i < markedEnds_.size(); ++i)
        if (markedEnds_[i].first || markedEnds_[i].second)
            movingBranches.insert(atSelection_.lins[i].record);

    std::vector<bool> moving;
    for (const Label& label : atSelection_.labs)
        moving.push_back(label.selected || (label.symbol && markedSymbols.contains(edgesOf(*label.symbol))) ||
                         (label.owner == LabelOwner::Branch && movingBranches.contains(label.record)));
    return moving;
}

// The index must be one of the current `labs`; it is not checked here.
void Stage::grabLabel(std::size_t index) {
    grabbedLabel_ = index;
    labelCorner_ = shown_.labs[index].box.topLeft();
    shown_.labs[index].selected = true;
}

void Stage::dragLabel(QPointF pointer) {
    if (!grabbedLabel_)
        return;
    Label& label = shown_.labs[*grabbedLabel_];
    const QPointF shift = travel(viewport().clamped(pointer));
    label.box.moveTopLeft(labelCorner_ + shift);
    if (!shift.isNull())
        label.leader.reset(); // the user places it now; the build after the drop ties it again if need be
}

Label Stage::dropLabel(QPointF pointer) {
    if (!grabbedLabel_)
        return {};
    // Has to run before `grabbedLabel_` is reset, since without it `dragLabel` does nothing and
    // the label would miss the last pointer position.
    dragLabel(pointer);
    Label& label = shown_.labs[*grabbedLabel_];
    grabbedLabel_.reset();
    label.selected = false;
    if (travel(viewport().clamped(pointer)).isNull()) // a click, which moves nothing
        return {};
    return label;
}

void Stage::stretchRubberLine(QPointF pointer) {
    rubberLine_ = QLineF(pressed_, viewport().clamped(pointer));
}

void Stage::markHidden(std::size_t label, bool hidden) {
    shown_.labs[label].colour = hidden ? c_yellow : c_black;
}

void Stage::resizeBus(std::size_t node, int bus_s, Qt::Orientation orientation) {
    QRectF& box = shown_.shaps[node].box;
    // Setting a width or height moves only the right or lower edge, so the centre is saved first.
    // A box of 20 by 20 with `bus_s` 3 becomes 80 by 20 when horizontal, reaching 30 px further on
    // either side.
    const QPointF centre = box.center();
    if (orientation == Qt::Horizontal)
        box.setWidth((bus_s + 1) * box.height());
    else
        box.setHeight((bus_s + 1) * box.width());
    box.moveCenter(centre);
}

void Stage::addProvisional(const NodeShape& node) {
    // Appending leaves the indices of the existing nodes valid.
    shown_.shaps.push_back(node);
}

} // namespace tiz::diagram
