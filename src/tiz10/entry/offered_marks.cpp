/*
 * Holds the wires and transformers that may be chosen in the section editors and brings edited
 * sections into line with them. Each class copies its filtered, sorted rows when it is
 * constructed, and lists, checks and visits all read those copies. A visit looks the section's
 * mark up, remembers it in the preferences and copies the wire's properties into the section. Both
 * classes remember wires in the same `namelin`, so the mark last used in one editor carries over
 * to the other.
 */
#include "tiz10/entry/offered_marks.h"

#include "tiz10/core/context.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

// `offered` selects the tick to go by: `pf10` for feeders, `pf04` for 0.4 kV lines. The stable
// sort keeps the catalogue's order among wires of equal cross-section.
Catalogue<Wire> offeredWires(const Table<Wire>& kat_lin, bool Wire::*offered) {
    std::vector<Wire> wires = kat_lin.rows(kat_lin.where(offered));
    std::ranges::stable_sort(wires, {}, &Wire::s_prov);
    return Catalogue(std::move(wires));
}

Catalogue<Transformer> offeredTransformers(const Table<Transformer>& kat_tran, double unom) {
    std::vector<Transformer> transformers = transformerCatalogue(kat_tran, voltageClass(unom)).rows();
    std::erase_if(transformers, [](const Transformer& transformer) { return !transformer.pf10; });
    std::ranges::stable_sort(transformers, {}, &Transformer::name);
    return Catalogue(std::move(transformers));
}

template <class Row>
QStringList marksOf(const Catalogue<Row>& catalogue) {
    QStringList marks;
    for (const Row& row : catalogue.rows())
        marks << row.name;
    return marks;
}

template <class Row>
const Row* findIgnoringBlanks(const Catalogue<Row>& catalogue, const QString& mark) {
    // Blanks are dropped from both sides for the comparison only, so "AC-70" finds the row named
    // "AC- 70". The first match in catalogue order wins.
    const auto packed = [](QString text) { return text.remove(' '); };
    for (const Row& row : catalogue.rows())
        if (packed(row.name) == packed(mark))
            return &row;
    return nullptr;
}

/// Returns the section's catalogue row, or null while its own mark has none.
template <class Row>
const Row* settleMark(FeederSection& section, const Catalogue<Row>& offered, QString& lastMark,
                      bool substitute) {
    // An exact match is tried first, so the looser comparison cannot replace a mark that is
    // already offered.
    const Row* found = offered.find(section.kodel);
    if (!found && substitute)
        found = findIgnoringBlanks(offered, section.kodel);
    if (found) {
        lastMark = found->name;
        section.err_name = false;
    }
    // A found mark is written back in the catalogue's spelling. With `substitute` and no match,
    // the section takes the remembered mark but null is still returned and `err_name` stays; the
    // next visit looks the new mark up. Without `substitute` an unmatched section is left
    // untouched.
    if (found || substitute)
        section.kodel = lastMark;
    return found;
}

} // namespace

FeederMarks::FeederMarks(Context& context, double unom)
    : preferences_(context.preferences), wires_(offeredWires(context.tables.kat_lin, &Wire::pf10)),
      transformers_(offeredTransformers(context.tables.kat_tran, unom)) {}

QStringList FeederMarks::wires() const {
    return marksOf(wires_);
}

QStringList FeederMarks::transformers() const {
    return marksOf(transformers_);
}

bool FeederMarks::flagBlocked(Table<FeederSection>& sections) const {
    // Transformers and wires are looked up in separate catalogues, so the section's kind has to be
    // decided before its mark.
    const RowIds blocked = sections.where([this](const FeederSection& section) {
        return section.isTransformer() ? !transformers_.find(section.kodel) : !wires_.find(section.kodel);
    });
    // Only sets the flag. It is cleared in `settleMark()`, when a visit finds the section's mark
    // among the offered ones.
    for (const RowId id : blocked)
        sections.edit(id).err_name = true;
    return !blocked.empty();
}

void FeederMarks::visit(FeederSection& section, bool substitute) {
    if (section.isTransformer())
        settleMark(section, transformers_, preferences_.nametr, substitute);
    else if (const Wire* wire = settleMark(section, wires_, preferences_.namelin, substitute))
        section.tip_lin = wire->tip_prov;
}

LineMarks::LineMarks(Context& context)
    : preferences_(context.preferences), wires_(offeredWires(context.tables.kat_lin, &Wire::pf04)) {}

QStringList LineMarks::wires() const {
    return marksOf(wires_);
}

bool LineMarks::anyBlocked(const Table<LineSection>& sections) const {
    return std::ranges::any_of(sections,
                               [this](const LineSection& section) { return !wires_.find(section.kodel); });
}

void LineMarks::visit(LineSection& section) {
    // An unmatched mark leaves both the section and the remembered mark as they were; there is no
    // substitution here as there is for feeders.
    const Wire* wire = wires_.find(section.kodel);
    if (!wire)
        return;
    preferences_.namelin = wire->name;
    section.tip_lin = wire->tip_prov;
    section.s_pr = wire->s_prov;
}

} // namespace tiz::tiz10
