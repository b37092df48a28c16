#pragma once

#include "platform/tables/key_chain.h"
#include "tiz10/core/catalogues.h"

#include <QStringList>
#include <optional>

namespace tiz::tiz10 {

struct Tables;

/// What the check finds in the stored scheme of a 0.4 kV line.
struct LineSchemeFindings {
    QStringList errors;
    std::optional<double> length; ///< of all sections, km; only when the shape is sound
};
LineSchemeFindings inspectLineScheme(const Tables& tables, const KeyChain& line,
                                     const Catalogue<Wire>& wires);

/// Checks the stored scheme of a 0.4 kV line: first its shape, then its marks. Leaves the verdict `kod_ur` in
/// the line's row, with the length when the shape is sound. Returns the errors.
QStringList checkLineScheme(Tables& tables, const KeyChain& line);

} // namespace tiz::tiz10
