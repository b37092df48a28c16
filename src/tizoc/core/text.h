#pragma once

#include <QString>

namespace tiz::tizoc {

/// The decimal number with which a text begins after its blanks; 0 when there is none.
double leadingNumber(QStringView text);

/// Whether a name holds the sought text in any letter case. No name holds a blank text.
bool nameContains(const QString& name, const QString& sought);

} // namespace tiz::tizoc
