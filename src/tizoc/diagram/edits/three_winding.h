#pragma once

#include "platform/diagram/undo_journal.h"
#include "platform/diagram/viewport.h"
#include "tizoc/core/branches/catalogues.h"
#include "tizoc/core/tables.h"

namespace tiz::tizoc {

/// No three-winding transformer is offered at a node below this voltage, kV.
inline constexpr double lowestThreeWindingVoltage = 25;

/// A three-winding transformer about to be added: a star of three branches round a new midpoint, which
/// leads from an existing node to two new ones.
class ThreeWinding {
public:
    /// The medium or the low side.
    struct Side {
        int number = 0;
        QString name;
        double voltage = 0; ///< kV
        QString mark;
    };

    /// Proposes numbers, names, voltages and marks for a transformer at the node `high`.
    ThreeWinding(Tables& tables, RowId high);

    /// The voltages that the new sides can have, kV.
    std::vector<double> voltages() const;
    QStringList marks() const { return catalogues_.transformerMarks(classText_); }
    /// Gives the other windings the marks that follow `highMark` in the catalogue, when it is there.
    void followHighMark();

    bool isTaken(int number) const { return tables_.uzl.find({number}) != noRow; }
    /// Whether the three numbers are positive, different and free.
    bool hasUsableNumbers() const;
    /// Why the catalogue cannot give the windings their parameters: a negative value in the entry of one of
    /// their marks. Empty when it can.
    QString refusal() const;
    /// Appends the three nodes, in free cells below the high-voltage node, and the windings, as one step.
    void add(diagram::UndoJournal& journal) const;

    int midpoint = 0;
    QString highMark;
    Side medium;
    Side low;

private:
    Node nodeOf(const Side& side, diagram::Cell cell) const;
    Branch winding(const QString& name, const QString& mark) const;
    Branch highWinding() const;
    Branch sideWinding(const QString& name, const Side& side) const;

    Tables& tables_;
    Node high_;
    QString classText_;
    Catalogues catalogues_;
};

} // namespace tiz::tizoc
