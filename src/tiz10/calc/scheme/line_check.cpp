/*
 * Checks the stored sections of a 0.4 kV line and turns what is wrong into messages. The sections
 * become links for the topology check; when that yields no message, the length is set and the wire
 * marks are looked up. Negative values are reported whatever the shape. `inspectLineScheme`
 * changes no table, while `checkLineScheme` runs it and writes the verdict and the length into the
 * line's row.
 */
#include "tiz10/calc/scheme/line_check.h"

#include "tiz10/calc/message_log.h"
#include "tiz10/calc/numerics/phasor.h"
#include "tiz10/calc/numerics/scheme_topology.h"
#include "tiz10/core/catalogue_limits.h"
#include "tiz10/core/context.h"
#include "tiz10/core/input_limits.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

/// Empty for what is no fault in a 0.4 kV line.
QString textOf(const TopologyFinding& finding) {
    using enum TopologyFinding::Kind;
    const Ends ends = finding.ends;
    switch (finding.kind) {
    case BehindOpenSection:
        return "Узел " + nodeText(ends.to) + " находится за отключенным участком";
    case TooManySections:
        return "Превышено разрешенное число участков";
    case SameEnds:
        return "Участок " + sectionText(ends) + " повторяется узел";
    case RingAtStart:
        return "Участок " + sectionText(ends) + " образует кольцо";
    case RingAtEnd:
        return "Ветвь " + sectionText(ends) + " образует кольцо";
    case SecondHead:
        return "Участок 0 -" + nodeText(ends.to) + " повторяется головной участок";
    case Detached:
        return "Участок " + nodeText(ends.from) + " не связан с остальной схемой линии";
    // With every section switched off no head can be found either, so both cases share one
    // message.
    case NoHead:
    case AllSwitchedOff:
        return "Не найден головной участок";
    case OnTransformer:
    case DeadEnd:
        break;
    }
    return {};
}

// Relies on `topology.links` having the order of `sections`: the index of a section also picks the
// ends named in its message. One section can give two errors, for the phase wire and for the
// neutral.
QStringList unknownMarks(const std::vector<LineSection>& sections, const SchemeTopology& topology,
                         const Catalogue<Wire>& wires) {
    QStringList errors;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const QString line = "Линия " + sectionText(topology.links[i].ends);
        if (!wires.find(sections[i].kodel))
            errors << line + " неверная кодировка марки провода";
        // A blank neutral mark is a fault in itself, whatever the catalogue would answer for it.
        if (sections[i].kodel0.trimmed().isEmpty() || !wires.find(sections[i].kodel0))
            errors << line + " неверная кодировка нулевого провода";
    }
    return errors;
}

} // namespace

LineSchemeFindings inspectLineScheme(const Tables& tables, const KeyChain& line,
                                     const Catalogue<Wire>& wires) {
    const std::vector<LineSection> sections = tables.uch_04.rows(tables.uch_04.under(line));
    std::vector<SchemeLink> links;
    double metres = 0;
    for (const LineSection& section : sections) {
        links.push_back({.ends = {section.nyzln, section.nyzlk}, .switchedOff = section.podkt});
        // A negative length counts as zero, so it can't shorten the line: 120, -30 and 80 m give
        // 200 m.
        metres += std::max(0.0, section.dl);
    }

    // The links are moved away here; from now on they are reached through `topology.links`.
    const SchemeTopology topology = checkTopology(std::move(links), kol_uzl);
    LineSchemeFindings findings;
    QStringList& errors = findings.errors;
    for (const TopologyFinding& finding : topology.findings) {
        if (const QString text = textOf(finding); !text.isEmpty())
            errors << text;
    }
    // `errors` refers to the list inside `findings`, which is empty at this point, so assigning
    // the unknown marks loses nothing. With a faulty shape the length stays unset.
    if (errors.isEmpty()) {
        findings.length = metres / kilo;
        errors = unknownMarks(sections, topology, wires);
    }
    for (const LineSection& section : sections) {
        if (const std::optional<NegativeValue> negative = negativeInput(section))
            errors << negativeValueMessage(*negative,
                                           "Участок " + sectionText({section.nyzln, section.nyzlk}));
    }
    errors << negativeCatalogueValues(sections, wires);
    return findings;
}

QStringList checkLineScheme(Tables& tables, const KeyChain& line) {
    const LineSchemeFindings findings = inspectLineScheme(tables, line, wireCatalogue(tables.kat_lin));
    // Without a row for the line nothing is written, and the errors are still returned.
    if (const RowId id = tables.fid04.find(line); id != noRow) {
        Line04& row = tables.fid04.edit(id);
        row.kod_ur = findings.errors.isEmpty() ? ResultCode::Ok : ResultCode::FaultyData;
        // The length is stored even if marks or values are faulty; with a faulty shape `dlina`
        // keeps its former value. Three lines of 0.2 km give 0.6 km, and a `kol_vo` of zero counts
        // as one line.
        if (findings.length) // the scheme stands for each line of the group
            row.dlina = *findings.length * std::max(1, row.kol_vo);
    }
    return findings.errors;
}

} // namespace tiz::tiz10
