#pragma once

#include "platform/workbook/sheet.h"
#include "tiz10/core/object_path.h"
#include "tiz10/core/rows/schemes.h"

#include <vector>

/// The sections of one scheme with the results of its last calculation. The name of the sheet is its title.
namespace tiz::tiz10 {

/// A row for each section of a feeder, whose centre has the VoltageClass `puzp`.
void writeFeederSections(Sheet& sheet, const ObjectPath& feeder, int puzp,
                         const std::vector<FeederSection>& sections);

/// Five rows for each section of a 0.4 kV line: the total, the three phases and the neutral.
void writeLineSections(Sheet& sheet, const ObjectPath& line, const std::vector<LineSection>& sections);

} // namespace tiz::tiz10
