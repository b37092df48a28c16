#pragma once

#include "platform/tables/key_chain.h"

#include <QStringList>

namespace tiz::tiz10 {

struct Tables;

/// Checks the stored scheme of a 0.4 kV line: first its shape, then its marks. Leaves the verdict `kod_ur` in
/// the line's row, with the length when the shape is sound. Returns the errors.
QStringList checkLineScheme(Tables& tables, const KeyChain& line);

} // namespace tiz::tiz10
