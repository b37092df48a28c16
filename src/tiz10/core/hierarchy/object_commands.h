#pragma once

#include "tiz10/core/object_path.h"

#include <optional>

/// The navigator's commands on single objects. `selected` has an empty key when nothing is selected.
namespace tiz::tiz10 {

struct Context;

/// These ask, add an object under or beside the selected one, and return its key.
std::optional<KeyChain> addChild(Context& context, const ObjectPath& selected);
std::optional<KeyChain> addSibling(Context& context, const ObjectPath& selected);

/// Asks, and deletes the object with everything in it. Tells whether it did.
bool deleteObject(Context& context, const ObjectPath& selected);

} // namespace tiz::tiz10
