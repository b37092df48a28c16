#pragma once

#include <QVarLengthArray>

namespace tiz {

/// The values of a table's key columns, outermost first. A shorter chain stands for everything
/// that begins with it.
using KeyChain = QVarLengthArray<int, 6>;

} // namespace tiz
