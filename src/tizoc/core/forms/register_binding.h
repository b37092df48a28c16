#pragma once

#include "platform/ui/row_ref.h"
#include "tizoc/core/registers.h"

namespace tiz::tizoc {

/// Lets a field show and change one place of a list in `name_r`.
template <class T>
Binding bindPlace(RegisterTable& name_r, const Register<T>& list, int place = 1) {
    return RowRef<RegisterRow>(name_r, list.record(place))(list.column);
}

} // namespace tiz::tizoc
