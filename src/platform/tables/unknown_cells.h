#pragma once

#include <QVariant>

namespace tiz {

/// The values that a row has in columns which its file has and its struct lacks, by field name.
///
/// A stored row keeps those anyway. A struct with a member `UnknownCells unknown` also takes them along when
/// it is copied, and a table that it is appended to fills its own fields of those names.
using UnknownCells = QVariantMap;

} // namespace tiz
