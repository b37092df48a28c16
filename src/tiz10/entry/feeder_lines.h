#pragma once

#include "tiz10/core/tables.h"

/// The 0.4 kV lines of a feeder, as their list makes and changes them.
namespace tiz::tiz10 {

/// The LineMethod of the line; one that has none yet counts as generalised.
int methodOf(const Line04& line);

/// The feeder's lines that are calculated by this LineMethod.
RowIds linesOfMethod(const Tables& tables, const KeyChain& feeder, int method);

/// A line with typical data, without keys.
Line04 typicalLine(int method);

/// Gives each of the lines that has no sections a scheme made of its generalised parameters, by which it is
/// calculated from then on.
void generateSchemes(Tables& tables, const RowIds& lines);

/// Sets one value in all the lines of a centre or a district.
void setInAllLines(Tables& tables, const KeyChain& object, double Line04::*member, double value);

} // namespace tiz::tiz10
