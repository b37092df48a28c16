#include "tiz10/core/transfer/catalogue_merge.h"

#include "tiz10/core/catalogues.h"

#include <set>

namespace tiz::tiz10 {
namespace {

template <class Row, class KeyOf>
void dropRepeats(Table<Row>& table, const KeyOf& keyOf) {
    std::set<std::invoke_result_t<KeyOf, Row>> seen;
    for (RowId id : table.ids())
        if (!seen.insert(keyOf(table[id])).second)
            table.remove(id);
}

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
    dropRepeats(kat_lin, [](const Wire& wire) { return comparableMark(wire.name); });
}

void mergeWires(Table<Wire>& kat_lin, const std::vector<Wire>& arriving) {
    kat_lin.appendAll(arriving);
    for (RowId id : kat_lin.where([](const Wire& wire) { return wire.mat_prov == 0; }))
        kat_lin.edit(id).mat_prov = Material::Aluminium;
    dropRepeatedWires(kat_lin);
}

void mergeTransformers(Table<Transformer>& kat_tran, const std::vector<Transformer>& arriving) {
    for (const Transformer& transformer : arriving)
        kat_tran.append(withStandardTaps(transformer));
    kat_tran.remove(kat_tran.where([](const Transformer& row) { return row.unom == 0; }));
    dropRepeats(kat_tran,
                [](const Transformer& row) { return std::pair(comparableMark(row.name), row.unom); });
}

} // namespace tiz::tiz10
