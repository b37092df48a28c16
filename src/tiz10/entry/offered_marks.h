#pragma once

#include "tiz10/core/catalogues.h"
#include "tiz10/core/rows/schemes.h"

#include <QStringList>

/// The section editors offer only the catalogue rows that the user has ticked for their voltage. The others
/// are "blocked": sections keep such a mark, but it cannot be chosen.
namespace tiz::tiz10 {

struct Context;
struct Preferences;

/// The marks for the sections of one feeder, as the catalogues hold them when it is made.
class FeederMarks {
public:
    /// `unom` is the nominal voltage of the feeder's centre, kV.
    FeederMarks(Context& context, double unom);

    /// By ascending cross-section.
    QStringList wires() const;
    /// Those of the centre's voltage class, by name.
    QStringList transformers() const;

    /// Sets `err_name` in the sections whose mark is not offered; true if there are any.
    bool flagBlocked(Table<FeederSection>& sections) const;

    /// Brings the section that the user is at into line with the catalogues, and remembers its mark.
    /// With `substitute`, a mark that is not offered gives way to one that differs in blanks only, or else
    /// to the mark last remembered.
    void visit(FeederSection& section, bool substitute);

private:
    Preferences& preferences_;
    Catalogue<Wire> wires_;
    Catalogue<Transformer> transformers_;
};

/// The same for a 0.4 kV line. Only the marks of the phase wires are looked at.
class LineMarks {
public:
    explicit LineMarks(Context& context);

    QStringList wires() const;
    bool anyBlocked(const Table<LineSection>& sections) const;
    void visit(LineSection& section);

private:
    Preferences& preferences_;
    Catalogue<Wire> wires_;
};

} // namespace tiz::tiz10
