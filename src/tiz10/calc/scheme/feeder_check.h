#pragma once

#include "platform/tables/key_chain.h"

#include <QStringList>

namespace tiz::tiz10 {

struct Context;

/// Checks the stored scheme of a feeder: first its shape, then its marks. Leaves the verdict `kod_ur` in the
/// feeder's row, with the structure and the equivalents as far as they could be derived. Returns the errors
/// and warnings.
QStringList checkFeederScheme(Context& context, const KeyChain& key);

} // namespace tiz::tiz10
