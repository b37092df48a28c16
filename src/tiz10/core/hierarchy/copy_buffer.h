#pragma once

#include "tiz10/core/hierarchy/subtree.h"
#include "tiz10/core/object_path.h"

#include <functional>
#include <optional>

namespace tiz::tiz10 {

struct Context;

/// Carries one object from one place of the hierarchy, or from another database, to another. It holds a
/// snapshot, which outlives its source and can be pasted many times.
///
/// The commands ask first and tell whether they did their work. `selected` has an empty key when nothing is
/// selected.
class CopyBuffer {
public:
    explicit CopyBuffer(Context& context) : context_(context) {}

    bool holds(Level level) const { return content_ && content_->rows.level() == level; }
    /// Whether an object of this level can receive the buffered districts themselves.
    bool canMoveTo(Level level) const {
        return holds(level) && level <= Level::District && !content_->foreign;
    }
    /// "В буфер скопирован …"
    QString description() const { return content_ ? content_->description : " "; }

    void clear() { content_.reset(); }
    /// The object is gone, and its number may be given to one that the buffer must not move.
    void forgetSourceIn(const KeyChain& object);

    /// Copies an object of this folder's tables, or of another folder's.
    bool copy(const Tables& source, const ObjectPath& selected);
    bool paste(const ObjectPath& selected);
    bool move(const ObjectPath& selected);
    /// Adds the sections and 0.4 kV lines of the buffered feeder to the selected one. `askShift` gives the
    /// number by which their nodes are shifted.
    bool addScheme(const ObjectPath& selected, const std::function<int()>& askShift);

private:
    struct Content {
        Subtree rows;
        QString description;
        bool foreign = false;
        std::optional<KeyChain> source; ///< while the copied object is still there
        int nodeShift = 0;              ///< of the last scheme addition; the next one goes on from it
    };

    bool hasSomethingToPaste(const ObjectPath& selected) const;
    void appendScheme(const KeyChain& feeder, int nodeShift);

    Context& context_;
    std::optional<Content> content_;
};

} // namespace tiz::tiz10
