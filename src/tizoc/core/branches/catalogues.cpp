/*
 * Keeps the wires and transformers as lists by voltage class, so that lookups and pick lists read
 * only the entries of one class. The constructor sorts and divides them once, and the public
 * methods go through the same few templates for both kinds. Class texts are trimmed both when
 * stored and when sought. The pointers and references handed out lead into the object and must not
 * outlive it.
 */
#include "tizoc/core/branches/catalogues.h"

#include "platform/base/code_page.h"
#include "tizoc/core/tables.h"

#include <algorithm>

namespace tiz::tizoc {

namespace {

/// µS per kW / kV². Below the nominal 1000, since a winding is rated some 5 % above its class.
constexpr double shuntFactor = 900;

template <class Entry>
using ByClass = QHash<QString, std::vector<Entry>>;

// Sorting comes before the division, so each class inherits the order. The sort is stable: entries
// with equal keys stay in table order, which settles which of two with the same mark withMark
// finds.
template <class Entry, class Less, class Key>
ByClass<Entry> byClass(std::vector<Entry> entries, Less less, Key Entry::*order) {
    std::ranges::stable_sort(entries, less, order);
    ByClass<Entry> classes;
    for (const Entry& entry : entries)
        classes[entry.unom.trimmed()].push_back(entry);
    return classes;
}

// An unknown class gets a shared empty list, static so that the returned reference stays valid.
template <class Entry>
const std::vector<Entry>& ofClass(const ByClass<Entry>& classes, const QString& classText) {
    static const std::vector<Entry> none;
    const auto found = classes.find(classText.trimmed());
    return found == classes.end() ? none : *found;
}

template <class Entry>
const Entry* withMark(const std::vector<Entry>& entries, const QString& mark) {
    const QStringView sought = QStringView(mark).trimmed();
    // An empty mark finds nothing, even if the catalogue has an entry without a name.
    if (sought.isEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(
        entries, [&](const Entry& entry) { return QStringView(entry.name).trimmed() == sought; });
    return found == entries.end() ? nullptr : &*found;
}

// The marks are listed as stored, blanks and duplicates included; withMark trims both sides, so a
// listed mark still finds its entry.
template <class Entry>
QStringList marksOf(const std::vector<Entry>& entries) {
    QStringList marks;
    for (const Entry& entry : entries)
        marks << entry.name;
    return marks;
}

} // namespace

Catalogues::Catalogues(const Tables& tables) : Catalogues(tables.kat_lines.rows(), tables.kat_tr.rows()) {}

Catalogues::Catalogues(std::vector<Wire> wires, std::vector<TransformerType> transformers)
    : wires_(byClass(std::move(wires), std::less(), &Wire::s_prov)),
      transformers_(byClass(std::move(transformers), sortsBefore, &TransformerType::name)) {}

const std::vector<Wire>& Catalogues::wires(const QString& classText) const {
    return ofClass(wires_, classText);
}

const std::vector<TransformerType>& Catalogues::transformers(const QString& classText) const {
    return ofClass(transformers_, classText);
}

const Wire* Catalogues::wire(const QString& mark, const QString& classText) const {
    return withMark(wires(classText), mark);
}

const TransformerType* Catalogues::transformer(const QString& mark, const QString& classText) const {
    return withMark(transformers(classText), mark);
}

QStringList Catalogues::wireMarks(const QString& classText) const {
    return marksOf(wires(classText));
}

QStringList Catalogues::transformerMarks(const QString& classText) const {
    return marksOf(transformers(classText));
}

// Power in a shunt is its conductance times the voltage squared, hence the division. Losses of 25
// kW at 100 kV give 25 × 900 / 10000 = 2.25 µS. The voltage must not be 0.
Shunt shuntOf(const TransformerType& transformer, double kV) {
    const double scale = shuntFactor / (kV * kV);
    return {transformer.px * scale, transformer.qx * scale};
}

} // namespace tiz::tizoc
