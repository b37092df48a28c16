#pragma once

#include "tiz10/core/rows/catalogues.h"
#include "tiz10/core/rows/objects.h"

namespace tiz::tiz10 {

// Counting a feeder's elements into its structure. "Own" is what is on the utility's balance.

/// `rating` is in kVA.
void countTransformer(FeederStructure& structure, double rating, bool own, bool switchedOff);
/// `length` is in km. Keeps the feeder's kind up to date.
void countLine(FeederStructure& structure, const Wire& wire, double length, bool own);

/// Replaces the numbers and ratings of transformers, and leaves the lines.
void takeTransformerCounts(FeederStructure& target, const FeederStructure& source);

/// Adds the counts, ratings and lengths of another feeder.
void addStructure(FeederStructure& total, const FeederStructure& feeder);

} // namespace tiz::tiz10
