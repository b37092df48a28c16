/*
 * Merges arriving wires and transformers into the catalogues by keys built from their marks. New
 * rows are picked against a copy of the catalogue before anything is appended, and a last pass
 * over the table removes repeats that the catalogue already had. The functions that pick rows
 * change no table, so a caller can examine the candidates without merging them.
 */
#include "tiz10/core/transfer/catalogue_merge.h"

#include "tiz10/core/catalogues.h"

#include <functional>
#include <set>

namespace tiz::tiz10 {
namespace {

QString wireKey(const Wire& wire) {
    return comparableMark(wire.name);
}

// The same mark with unom 6 and with unom 10 gives two keys, so both rows stay.
std::pair<QString, int> transformerKey(const Transformer& transformer) {
    return {comparableMark(transformer.name), transformer.unom};
}

bool hasNoClass(const Transformer& transformer) {
    return transformer.unom == 0;
}

// Insertion fails for a key already in the set, so of rows A, B, A in the order of ids() the
// second A goes.
template <class Row, class KeyOf>
void dropRepeats(Table<Row>& table, const KeyOf& keyOf) {
    std::set<std::invoke_result_t<KeyOf, Row>> seen;
    for (RowId id : table.ids())
        if (!seen.insert(keyOf(table[id])).second)
            table.remove(id);
}

/// The first arriving row of each key that the table lacks.
template <class Row, class KeyOf>
std::vector<Row> newRows(std::vector<Row> own, const std::vector<Row>& arriving, const KeyOf& keyOf) {
    // The set also takes the arriving keys, so own A with arriving B, A, B adds a single B.
    std::set<std::invoke_result_t<KeyOf, Row>> seen;
    for (const Row& row : own)
        seen.insert(keyOf(row));
    std::vector<Row> added;
    for (const Row& row : arriving)
        if (seen.insert(keyOf(row)).second)
            added.push_back(row);
    return added;
}

// The rating has to match exactly: 250 gets both values, 180 keeps what it arrived with.
Transformer withStandardTaps(Transformer transformer) {
    static const std::set<double> standardRatings{25,  40,   63,   100,  160,  250, 400,
                                                  630, 1000, 1600, 2500, 4000, 6300};
    if (standardRatings.contains(transformer.s_tr)) {
        transformer.n_otp = 2;
        transformer.u_otv = 2.5;
    }
    return transformer;
}

} // namespace

void dropRepeatedWires(Table<Wire>& kat_lin) {
    dropRepeats(kat_lin, wireKey);
}

std::vector<Wire> wiresToAdd(const Table<Wire>& kat_lin, const std::vector<Wire>& arriving) {
    return newRows(kat_lin.rows(), arriving, wireKey);
}

std::vector<Transformer> transformersToAdd(const Table<Transformer>& kat_tran,
                                           const std::vector<Transformer>& arriving) {
    std::vector<Transformer> classed = arriving;
    std::erase_if(classed, hasNoClass);
    return newRows(kat_tran.rows(kat_tran.where(std::not_fn(hasNoClass))), classed, transformerKey);
}

void mergeWires(Table<Wire>& kat_lin, const std::vector<Wire>& arriving) {
    kat_lin.appendAll(wiresToAdd(kat_lin, arriving));
    // Runs after the append, so it covers the added rows and the catalogue's own alike.
    for (RowId id : kat_lin.where([](const Wire& wire) { return wire.mat_prov == 0; }))
        kat_lin.edit(id).mat_prov = Material::Aluminium;
    dropRepeatedWires(kat_lin);
}

// Taps are set on a copy of the arriving row before it is appended, which is why this step cannot
// reach rows already in the table.
void mergeTransformers(Table<Transformer>& kat_tran, const std::vector<Transformer>& arriving) {
    for (const Transformer& transformer : transformersToAdd(kat_tran, arriving))
        kat_tran.append(withStandardTaps(transformer));
    kat_tran.remove(kat_tran.where(hasNoClass));
    dropRepeats(kat_tran, transformerKey);
}

} // namespace tiz::tiz10
