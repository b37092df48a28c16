/*
 * Builds the sections that a scheme starts with and those that the user adds. Two helpers set what
 * the variants share, and each public function then fills in the load, length or line number that
 * its own case needs.
 */
#include "tiz10/entry/new_sections.h"

namespace tiz::tiz10 {
namespace {

constexpr double usualFillFactor = 0.5;

// The section ends at the node after its start, so the starter's line runs from 0 to 1 and its
// transformer from 1 to 2, joined at node 1.
FeederSection feederSection(int kind, int from, const QString& mark) {
    FeederSection section;
    section.tip_el = kind;
    section.nyzln = from;
    section.nyzlk = from + 1;
    section.kodel = mark;
    section.k_zapol = usualFillFactor;
    return section;
}

// `nyzln` and `kodel0` keep their defaults here; only the starter section copies the phase mark
// into `kodel0`.
LineSection headSpan() {
    LineSection section;
    section.nyzlk = 1;
    section.dl = 100;
    section.kodel = "AC- 35";
    return section;
}

} // namespace

std::vector<FeederSection> starterFeederSections() {
    FeederSection line = feederSection(ElementKind::Line, 0, "AC- 70");
    line.dl = 1;
    line.s_tran = 70;

    FeederSection transformer = feederSection(ElementKind::Transformer, 1, "TM- 400");
    transformer.s_tran = 400;
    transformer.tip_nagr = LoadKind::Proportional;
    transformer.tip_graf = 1;
    return {line, transformer};
}

std::vector<LineSection> starterLineSections() {
    LineSection section = headSpan();
    section.kodel0 = section.kodel;
    return {section};
}

FeederSection newFeederSection(const QString& mark) {
    FeederSection section = feederSection(ElementKind::Line, 0, mark);
    section.dl = 1;
    section.tip_nagr = LoadKind::Proportional;
    section.tip_graf = 1;
    return section;
}

LineSection newLineSection(int line) {
    LineSection section = headSpan();
    section.nfd04 = line;
    section.tip_nagr = PhaseLoadKind::Weight;
    return section;
}

} // namespace tiz::tiz10
