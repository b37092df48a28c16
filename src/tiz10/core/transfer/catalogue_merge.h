#pragma once

#include "platform/tables/table.h"
#include "tiz10/core/rows/catalogues.h"

/// Rows that arrive from elsewhere go behind the catalogue's own, and only the first row of each mark stays.
namespace tiz::tiz10 {

void dropRepeatedWires(Table<Wire>& kat_lin);

/// The arriving rows that a merge adds: those of marks that the catalogue lacks.
std::vector<Wire> wiresToAdd(const Table<Wire>& kat_lin, const std::vector<Wire>& arriving);
/// Marks count within their voltage class, and rows without a class are dropped.
std::vector<Transformer> transformersToAdd(const Table<Transformer>& kat_tran,
                                           const std::vector<Transformer>& arriving);

/// Wires without a material become aluminium.
void mergeWires(Table<Wire>& kat_lin, const std::vector<Wire>& arriving);

/// Arriving units of the standard ratings get the standard taps; the catalogue's own rows keep the taps that
/// the user set.
void mergeTransformers(Table<Transformer>& kat_tran, const std::vector<Transformer>& arriving);

} // namespace tiz::tiz10
