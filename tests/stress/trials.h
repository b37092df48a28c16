#pragma once

#include <QString>
#include <functional>

namespace tiz::stress {

class Dice;

/// Runs one case, which depends on the dice alone, and says in a word or two how it ended. A case fails by
/// throwing, crashing or hanging.
using Trial = std::function<QString(Dice&)>;

// A process is killed while it changes a folder. The folder must open, and be as before or as after.
Trial killedCalculation();
Trial killedDataSetLoad();
Trial killedCardImport();
// The same with one bit of the journal of a killed commit flipped: the folder is refused, naming it, and
// stays as it is.
Trial killedCalculationWithFlippedJournal();
// The 48 stage files of the hourly method, which are replaced as one group.
Trial killedStageBuild();

// What the killed processes do, each started as `stress work NAME FOLDER FILE`.
void loadDataSet(const QString& folder, const QString& file);
void importCardFile(const QString& folder, const QString& file);
void buildStages(const QString& folder, const QString& unused);

// A damaged file is read or refused, and what was read can be stored.
Trial damagedTables();
Trial damagedWorkbooks();
Trial damagedCards();
// One field of one table's header is renamed, doubled, dropped, retyped or resized, or its count of records
// is lowered, and the program starts. It refuses with the folder as it was, or starts and loses nothing; a
// table with records beyond its count is never written. The cases take the tables in turn.
Trial damagedTiz10Headers();
Trial damagedTizocHeaders();

// A full disk or a read-only folder refuses a calculation, a data-set save or a workbook export. The message
// names the cause and the user's folder or file, and the folders stay as before; or the work fits.
Trial fullDisk();
Trial readOnlyFolder();

// A network with mistakes in it is calculated or refused, and all results can be stored.
Trial faultyFeeders();
Trial faultyMainNetworks();

// Negative and non-numeric values come in by every import of tiz10, and never reach a result.
Trial importedValues();

// Texts and negative numbers in the fields of every import of tizoc: a text is refused, a number is taken and
// calculated with.
Trial valuesThroughTizocImports();

} // namespace tiz::stress
