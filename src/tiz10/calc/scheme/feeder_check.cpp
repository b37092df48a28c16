/*
 * Checks the scheme of a feeder and, if it passes, derives the feeder's structure and equivalent
 * resistances. The sections are first joined with their catalogue rows into elements, whose links
 * are then tested as a topology; elements and links are matched by index from there on. Each stage
 * adds its messages, and serious findings end the check before anything is derived from the
 * scheme. The work is done on a copy of the feeder, which is written back once at the end,
 * whatever the outcome.
 */
#include "tiz10/calc/scheme/feeder_check.h"

#include "tiz10/calc/message_log.h"
#include "tiz10/calc/scheme/feeder_equivalents.h"
#include "tiz10/calc/sections.h"
#include "tiz10/core/catalogue_limits.h"
#include "tiz10/core/context.h"
#include "tiz10/core/input_limits.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

using Kind = TopologyFinding::Kind;

constexpr double shortestLine = 0.01;  // km, taken for a line without a length
constexpr double lowestVoltage = 3;    // kV; below it the centre's voltage counts as not given
constexpr double defaultVoltage = 10;  // kV
constexpr double lowVoltageShare = 96; // % of the own transformers' load that reaches 0.4 kV lines

/// Copies the catalogue row of the mark; the first row stands in for an unknown one. Tells whether it is
/// known.
template <class Row>
bool lookUp(const Catalogue<Row>& catalogue, const QString& mark, Row& row) {
    // With an empty catalogue the row is left as the caller made it.
    const Row* found = catalogue.find(mark);
    if (found)
        row = *found;
    else if (!catalogue.rows().empty())
        row = catalogue.rows().front();
    return found != nullptr;
}

/// The catalogue rows that a feeder's sections may use.
struct Catalogues {
    Catalogues(const Tables& tables, double centreVoltage)
        : wires(wireCatalogue(tables.kat_lin)),
          transformers(transformerCatalogue(tables.kat_tran, voltageClass(centreVoltage))) {}

    // `elementsOf` unpacks these two by position, so their order is part of the contract.
    Catalogue<Wire> wires;
    Catalogue<Transformer> transformers;
};

std::vector<SchemeElement> elementsOf(const std::vector<FeederSection>& sections,
                                      const Catalogues& catalogues) {
    const auto& [wires, transformers] = catalogues;
    std::vector<SchemeElement> elements;
    for (const FeederSection& section : sections) {
        SchemeElement element{
            .link = {{section.nyzln, section.nyzlk}, section.podkt, section.isTransformer()},
            .consumerOwned = section.kbal,
            .length = section.dl > 0 ? section.dl : shortestLine};
        element.markIsKnown = section.isTransformer()
                                  ? lookUp(transformers, section.kodel, element.transformer)
                                  : lookUp(wires, section.kodel, element.wire);
        element.crossSection = element.wire.s_prov;

        // A line parallel to an earlier one is merged into it, so the topology sees one branch and
        // not two between the same nodes. Lines of 50 and 70 mm² become one of 120, with the
        // length and wire of the first. Transformers are never merged.
        const auto twin = std::ranges::find_if(elements, [&](const SchemeElement& earlier) {
            return !earlier.link.transformer && earlier.link.ends.parallelTo(element.link.ends);
        });
        if (section.isTransformer() || twin == elements.end())
            elements.push_back(element);
        else
            twin->crossSection += element.crossSection;
    }
    return elements;
}

// The links keep the order of the elements, on which the later matching by index depends.
SchemeTopology topologyOf(const std::vector<SchemeElement>& elements) {
    std::vector<SchemeLink> links;
    for (const SchemeElement& element : elements)
        links.push_back(element.link);
    return checkTopology(std::move(links), kol_uzl);
}

// Lists the harmless kinds, so a kind added to the enum counts as an error until it is named here.
bool isError(const TopologyFinding& finding) {
    return finding.kind != Kind::DeadEnd && finding.kind != Kind::AllSwitchedOff;
}

bool isRing(const TopologyFinding& finding) {
    return finding.kind == Kind::RingAtStart || finding.kind == Kind::RingAtEnd;
}

QString textOf(const TopologyFinding& finding) {
    const Ends ends = finding.ends;
    switch (finding.kind) {
    case Kind::BehindOpenSection:
        return "*** Узел " + nodeText(ends.to) + " находится за отключенным участком";
    case Kind::TooManySections:
        return "*** Превышено разрешенное число участков";
    case Kind::SameEnds:
        return "*** Участок " + sectionText(ends) + " повторяется узел";
    case Kind::RingAtStart:
    case Kind::RingAtEnd:
        return "*** Участок " + sectionText(ends) + " образует кольцо";
    case Kind::OnTransformer:
        return "*** Участок " + sectionText(ends) + " присоединен к трансформаторной ветви";
    case Kind::DeadEnd:
        return "Предупреждение: Линия " + sectionText(ends) + " - тупиковая линия без ТП";
    case Kind::SecondHead:
        return "*** Участок 0 -" + nodeText(ends.to) + " повторяется головной участок";
    case Kind::Detached:
        return "*** Узел " + nodeText(ends.from) + " не связан с остальной схемой фидера";
    case Kind::NoHead:
        return "*** Головной участок не найден или отключен";
    case Kind::AllSwitchedOff:
        return "Предупреждение: Фидер отключен";
    }
    return {};
}

QStringList topologyMessages(const SchemeTopology& topology, bool withWarnings) {
    QStringList messages;
    for (const TopologyFinding& finding : topology.findings) {
        // Only dead ends can be silenced; a feeder that is switched off is reported in any case.
        if (withWarnings || finding.kind != Kind::DeadEnd)
            messages << textOf(finding);
    }
    // The hint is added once, however many sections close a ring.
    if (std::ranges::any_of(topology.findings, isRing))
        messages << "---Для поиска закольцованных участков на схеме отключите участок, образующий кольцо---";
    return messages;
}

// Takes the ends from `topology.links[i]` for `elements[i]`, so both must have the same order and
// the links must not be fewer. `check` calls this only when the topology has no errors.
QStringList unknownMarks(const std::vector<SchemeElement>& elements, const SchemeTopology& topology) {
    QStringList errors;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const SchemeLink& link = topology.links[i];
        if (!elements[i].markIsKnown)
            errors << (link.transformer ? "*** Трансформатор " : "*** Линия ") + sectionText(link.ends) +
                          " неверная кодировка";
    }
    return errors;
}

// Collects negative values from two sources: the sections' own input, with at most one message for
// each section, and the catalogue rows that the sections use.
QStringList impossibleValues(const std::vector<FeederSection>& sections, const Catalogues& catalogues) {
    QStringList errors;
    for (const FeederSection& section : sections) {
        if (const std::optional<NegativeValue> negative = negativeInput(section))
            errors << "*** " +
                          negativeValueMessage(*negative, "Участок " + sectionText(endsOfSection(section)));
    }
    for (const QString& message :
         negativeCatalogueValues(sections, catalogues.wires, catalogues.transformers))
        errors << "*** " + message;
    return errors;
}

/// What a feeder is until its scheme has passed.
void markUnchecked(Feeder& feeder) {
    feeder.kod_ur = ResultCode::FaultyData;
    feeder.re_lin = feeder.xe_lin = feeder.re_tr = feeder.xe_tr = feeder.rekv = feeder.xekv = 0;
    feeder.px = feeder.qx = 0;
    feeder.tr0 = false;
}

QStringList check(const Context& context, const KeyChain& key, Feeder& feeder) {
    const Tables& tables = context.tables;
    const RowId centre = tables.zentr.find(keyAt(key, Level::Centre));
    // Without a row for the centre, 10 kV is assumed, so that a transformer catalogue can still be
    // chosen.
    const double centreVoltage = centre == noRow ? defaultVoltage : tables.zentr[centre].unom;
    const std::vector<FeederSection> sections = tables.uch_fid.rows(tables.uch_fid.under(key));
    const Catalogues catalogues(tables, centreVoltage);
    const std::vector<SchemeElement> elements = elementsOf(sections, catalogues);
    const SchemeTopology topology = topologyOf(elements);

    // Must come before the first return: a feeder that fails then keeps neither old resistances
    // nor an old result code.
    markUnchecked(feeder);
    QStringList messages = topologyMessages(topology, context.options.p_ann);
    const QStringList valueErrors = impossibleValues(sections, catalogues);
    messages << valueErrors;
    // A topology with errors or negative values gives nothing sound to calculate from, so the
    // feeder stays at `FaultyData`.
    if (std::ranges::any_of(topology.findings, isError) || !valueErrors.isEmpty())
        return messages;

    // Runs even if marks are unknown, because the warning below needs `st_sum`. Unknown marks only
    // hold back the equivalents and the code `Ok`.
    deriveStructure(elements, topology, feeder);
    const QStringList markErrors = unknownMarks(elements, topology);
    messages << markErrors;
    if (feeder.st_sum == 0 && context.options.p_ann)
        messages << "Предупреждение: Суммарная мощность трансформаторов равна нулю";
    if (markErrors.isEmpty()) {
        // A voltage below 3 kV, such as a 0 that was never filled in, is replaced by 10 kV; 3 kV
        // itself is still used as given.
        deriveEquivalents(elements, topology, centreVoltage < lowestVoltage ? defaultVoltage : centreVoltage,
                          feeder);
        feeder.kod_ur = ResultCode::Ok;
    }
    return messages;
}

} // namespace

QStringList checkFeederScheme(Context& context, const KeyChain& key) {
    const RowId id = context.tables.fider.find(key);
    // A feeder without a row is checked as an empty one: its messages are returned, but nothing is
    // stored.
    Feeder feeder = id == noRow ? Feeder{} : context.tables.fider[id];
    const QStringList messages = check(context, key, feeder);
    // Fills in the share only where none is given; a value other than 0 is kept.
    if (feeder.dola04 == 0) {
        // Guards the division below: `st_sum` is used only after a passed check and when it is
        // above 0. With `st_bal` 300 and `st_sum` 400 the share is 96 · 0.75 = 72 %; without known
        // ratings it is the full 96 %.
        const bool ratingsAreKnown = feeder.kod_ur == ResultCode::Ok && feeder.st_sum > 0;
        feeder.dola04 = lowVoltageShare * (ratingsAreKnown ? feeder.st_bal / feeder.st_sum : 1);
    }
    // Also stores a failed check, so the row shows `FaultyData` and zero equivalents.
    if (id != noRow)
        context.tables.fider.edit(id) = feeder;
    return messages;
}

} // namespace tiz::tiz10
