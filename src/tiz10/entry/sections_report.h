#pragma once

#include "tiz10/core/object_path.h"
#include "tiz10/core/rows/schemes.h"

#include <vector>

/// The printed sections of one scheme, in the order given, with the regime of the last calculation.
namespace tiz::tiz10 {

struct Context;

/// The settings of the tap positions 1 to 5.
QStringList tapNames();

/// Previews the layout `uch_fid`.
void previewSections(Context& context, const ObjectPath& feeder, const std::vector<FeederSection>& sections);
/// Previews the layout `uch_04`.
void previewSections(Context& context, const ObjectPath& line, const std::vector<LineSection>& sections);

} // namespace tiz::tiz10
