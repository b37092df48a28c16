#pragma once

#include <QString>

#include <string>

namespace tiz {

class Workbook;

/// The shortest digits that read back as the same double: 0.22000000000000003 stays so, 0.22 is "0.22".
std::string exactDigits(double number);

/// libxlsxwriter prints a number with 16 digits where it is built without its own conversion, and not every
/// double survives that. Puts the exact digits into the file `path` of `workbook`, in the sheets that keep
/// their numbers exact, wherever it holds others, so that a number read back from it is the same on every
/// system.
void writeExactNumbers(const QString& path, const Workbook& workbook);

} // namespace tiz
