#pragma once

#include "platform/ui/mask.h"

/// The masks of the numbers by which a scheme's rows refer to one another.
namespace tiz::tiz10 {

/// A node of a scheme is numbered from 0, its supply bus, to 9999.
inline Mask nodeNumber() {
    return Mask::notNegative("9999");
}

/// A typical daily load graph is numbered from 0 to 999.
inline Mask graphNumber() {
    return Mask::notNegative("999");
}

} // namespace tiz::tiz10
