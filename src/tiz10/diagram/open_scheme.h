#pragma once

#include "tiz10/calc/scheme/scheme_buffer.h"
#include "tiz10/diagram/scene/line_scene.h"

namespace tiz::tiz10 {

struct Context;

// The working copy of a scheme that a diagram shows, with all that depends on its kind. Both classes have
// the same members. Opening one completes the stored layout; a scheme without sections gets a first one.

class OpenFeeder : public FeederScheme {
public:
    OpenFeeder(Context& context, const KeyChain& key);

    BuiltScene build(const SceneRequest& request) const;
    /// Replaces all nodes by automatically placed ones.
    void layOut();
    void writeBack() const;

    Node newNode() const;
    Section newLine() const;
    Table<Node>& clipboardNodes() const;
    Table<Section>& clipboardSections() const;

    /// The feeder's supply centre; a blank row when that has been deleted.
    Centre centre() const;

private:
    Context& context_;
};

class OpenLine : public LineScheme {
public:
    OpenLine(Context& context, const KeyChain& key);

    BuiltScene build(const SceneRequest& request) const;
    void layOut();
    void writeBack() const;

    Node newNode() const { return {}; }
    Section newLine() const;
    Table<Node>& clipboardNodes() const;
    Table<Section>& clipboardSections() const;

private:
    Context& context_;
    Line04 line_; ///< as it was at the opening
};

} // namespace tiz::tiz10
