/*
 * Puts rows of a test network straight into the tables. The functions for objects take the next
 * free key under a parent, fill a row with plain values and pass it to store(), so parents have to
 * be added before their children. Those for sections only build rows, which reach the tables when
 * a feeder or a line is added with them.
 */
#include "tiz10/support/network_builder.h"

#include "tiz10/core/hierarchy/object_table.h"
#include "tiz10/core/settings.h"

namespace tiz::tiz10 {
namespace {

KeyChain nextKey(const Tables& tables, const KeyChain& parent) {
    return childOf(parent, lastChildNumber(tables, parent) + 1);
}

// The row is a copy, so the caller's own stays without a key. The key is set before `adjust` runs,
// so `adjust` can read it; a key changed there would be stored but not returned.
template <class Row>
KeyChain store(Table<Row>& table, const KeyChain& key, Row row, const Adjust<Row>& adjust = {}) {
    setKey(row, key);
    if (adjust)
        adjust(row);
    table.append(row);
    return key;
}

// The third district of an enterprise becomes "РЭС 3".
QString numbered(const QString& name, const KeyChain& key) {
    return name + QString::number(key.last());
}

} // namespace

KeyChain addDistrict(Tables& tables, const KeyChain& enterprise, const Adjust<District>& adjust) {
    const KeyChain key = nextKey(tables, enterprise);
    District district;
    district.name = numbered("РЭС ", key);
    return store(tables.res, key, district, adjust);
}

KeyChain addCentre(Tables& tables, const KeyChain& district, const Adjust<Centre>& adjust) {
    const KeyChain key = nextKey(tables, district);
    Centre centre;
    centre.name = numbered("ЦП ", key);
    centre.unom = centre.umax = centre.umin = 10;
    centre.tg_zp = 0.6;
    centre.k_zapol = 0.5;
    centre.tip_graph = GraphMode::FillFactor;
    centre.nom_graf = 1;
    return store(tables.zentr, key, centre, adjust);
}

// The sections have no numbers of their own: each is stored under the key of the feeder, which is
// how they are found again. `adjust` sees the feeder's row only.
KeyChain addFeeder(Tables& tables, const KeyChain& centre, const std::vector<FeederSection>& sections,
                   const Adjust<Feeder>& adjust) {
    const KeyChain key = nextKey(tables, centre);
    for (const FeederSection& section : sections)
        store(tables.uch_fid, key, section);
    Feeder feeder;
    feeder.name = numbered("Фидер ", key);
    feeder.tg_fid = 0.6;
    feeder.k_zapol = 0.8;
    feeder.nom_graf = 1;
    return store(tables.fider, key, feeder, adjust);
}

KeyChain addLine(Tables& tables, const KeyChain& feeder, const std::vector<LineSection>& sections,
                 const Adjust<Line04>& adjust) {
    const KeyChain key = nextKey(tables, feeder);
    for (const LineSection& section : sections)
        store(tables.uch_04, key, section);
    Line04 line;
    line.nazv = numbered("Линия ", key);
    line.kol_vo = 1;
    line.tip_lin = LineKind::Overhead380;
    // Without sections there is no scheme to calculate by, so the line falls back to the
    // generalised method.
    line.n_sx = sections.empty() ? LineMethod::Generalised : LineMethod::Scheme;
    line.tg = 0.6;
    line.f_faz = 35;
    line.d_rasp = line.k_zap = 0.5;
    return store(tables.fid04, key, line, adjust);
}

FeederSection wire(int from, int to, double km, const QString& mark) {
    FeederSection section;
    section.nyzln = from;
    section.nyzlk = to;
    section.tip_el = ElementKind::Line;
    section.kodel = mark;
    section.dl = km;
    return section;
}

// An energy of exactly 0 means none was given: 120 makes a load of kind Energy with nagr 120,
// while 0 makes a Proportional one. A test that needs a metered load of zero must set tip_nagr
// itself.
FeederSection transformer(int from, int to, const QString& mark, double energy) {
    FeederSection section = wire(from, to, 0, mark);
    section.tip_el = ElementKind::Transformer;
    section.tip_nagr = energy == 0 ? LoadKind::Proportional : LoadKind::Energy;
    section.nagr = energy;
    section.n_otv = 3;
    return section;
}

LineSection span(int from, int to, double metres, const QString& mark, double weight) {
    LineSection section;
    section.nyzln = from;
    section.nyzlk = to;
    section.kodel = section.kodel0 = mark;
    section.dl = metres;
    section.tip_nagr = PhaseLoadKind::Weight;
    section.nagra = section.nagrb = section.nagrc = weight;
    return section;
}

// The mark is compared character for character, the space in "AC- 35" included.
Wire& catalogueWire(Tables& tables, const QString& mark) {
    return tables.kat_lin.edit(tables.kat_lin.firstWhere([&](const Wire& w) { return w.name == mark; }));
}

// The mark alone does not settle the voltage, so the class is compared too.
Transformer& catalogueTransformer(Tables& tables, const QString& mark) {
    return tables.kat_tran.edit(tables.kat_tran.firstWhere(
        [&](const Transformer& t) { return t.name == mark && t.unom == VoltageClass::Kv10; }));
}

void prepareWorkedExample(Tables& tables) {
    Settings& settings = tables.comm_inf.edit(settingsRecord);
    settings.nom_god = 2024;
    settings.mec_top = 4;
    settings.t_sr = 10;
    // span() takes this mark by default, so line sections built without a mark use the changed
    // row.
    Wire& overhead = catalogueWire(tables, "AC- 35");
    overhead.zr = 0.85;
    overhead.zx = 0.4;
}

} // namespace tiz::tiz10
