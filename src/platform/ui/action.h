#pragma once

#include <functional>

namespace tiz {

/// What a button, a menu entry or a key does.
using Action = std::function<void()>;

/// A rule that is asked anew after every action of the user.
using Condition = std::function<bool()>;

} // namespace tiz
