/*
 * Runs an action and returns the Fault it throws, or that fault's kind, as an optional value;
 * exceptions of other types pass through.
 */
#pragma once

#include "platform/base/fault.h"

#include <functional>
#include <optional>

namespace tiz {

/// The fault that the action raises, if any.
inline std::optional<Fault> faultOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Fault& fault) {
        return fault;
    }
    return std::nullopt;
}

inline std::optional<Fault::Kind> faultKindOf(const std::function<void()>& action) {
    const std::optional<Fault> fault = faultOf(action);
    return fault ? std::optional(fault->kind()) : std::nullopt;
}

} // namespace tiz
