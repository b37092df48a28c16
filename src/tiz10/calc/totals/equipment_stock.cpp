/*
 * Walks the sections of each usable feeder in a scope and draws two results from them: stock
 * tables by cross-section or rating and by voltage class, and the structure columns of the feeder.
 * `StockTaking` lives through the whole walk, so its stock accumulates, while a new
 * `FeederStructure` is started for each feeder. On the way catalogue data are written into the
 * sections, and variant marks into the 0.4 kV lines.
 */
#include "tiz10/calc/totals/equipment_stock.h"

#include "tiz10/calc/sections.h"
#include "tiz10/calc/structure_count.h"
#include "tiz10/core/catalogues.h"
#include "tiz10/core/tables.h"

namespace tiz::tiz10 {
namespace {

/// Here 8 and 12 kV belong to the lower class.
std::size_t classIndexOf(double unom) {
    return unom <= 8 ? 0 : unom <= 12 ? 1 : 2;
}

void addTransformer(TransformerStock& stock, const FeederSection& section) {
    const int own = section.kbal ? 0 : 1;
    const int switchedOff = section.podkt ? 1 : 0;
    // A switched-off transformer stays in `sn_tr` too; `sn_trob` takes it only when it is also an
    // own one.
    stock.sn_tr += 1;
    stock.sn_trb += own;
    stock.sn_tro += switchedOff;
    stock.sn_trob += own * switchedOff;
}

void addLine(LineStock& stock, const FeederSection& section, const Wire& wire) {
    const auto addIf = [&](bool applies, double& length, double& ownLength) {
        length += applies ? section.dl : 0;
        ownLength += applies && !section.kbal ? section.dl : 0;
    };
    addIf(wire.tip_prov, stock.dl_lk, stock.dl_lkb);
    addIf(!wire.tip_prov, stock.dl_lv, stock.dl_lvb);
    // Steel lines are added a second time here, as they are already part of the overhead length.
    addIf(!wire.tip_prov && wire.mat_prov == Material::Steel, stock.dl_s, stock.dl_sb);
}

class StockTaking {
public:
    explicit StockTaking(Tables& tables)
        : tables_(tables), wires_(wireCatalogue(tables.kat_lin)), transformers_(tables.kat_tran.rows()) {}

    FeederStructure count(const Feeder& feeder) {
        FeederStructure structure;
        for (const RowId id : tables_.uch_fid.under(feeder.feederKey()))
            count(tables_.uch_fid.edit(id), classIndexOf(feeder.unom), structure);
        return structure;
    }

    const EquipmentStock& stock() const { return stock_; }

private:
    void count(FeederSection& section, std::size_t classIndex, FeederStructure& structure) {
        if (!section.isTransformer()) {
            if (const Wire* wire = wires_.find(section.kodel)) {
                takeWireData(section, *wire);
                countLine(structure, *wire, section.dl, !section.kbal);
                addLine(stock_.lines[wire->s_prov][classIndex], section, *wire);
            }
        } else if (const Transformer* type = transformers_.find(section.kodel)) {
            section.s_tran = type->s_tr;
            // A type with a zero rating still passes its zero to `s_tran`, but enters neither the
            // structure nor the stock.
            if (type->s_tr == 0)
                return;
            countTransformer(structure, type->s_tr, !section.kbal, section.podkt);
            addTransformer(stock_.transformers[type->s_tr][classIndex], section);
        }
    }

    Tables& tables_;
    Catalogue<Wire> wires_;
    Catalogue<Transformer> transformers_; ///< of all voltage classes
    EquipmentStock stock_;
};

} // namespace

EquipmentStock sum_uch(Tables& tables, const KeyChain& scope) {
    StockTaking taking(tables);
    for (const RowId id : tables.fider.under(scope)) {
        const Feeder& feeder = tables.fider[id];
        // The mark is copied before the check below, so that lines of variant and faulty feeders
        // get it too; `sum_res` filters lines by it.
        for (const RowId line : tables.fid04.under(feeder.feederKey()))
            tables.fid04.edit(line).v_fid = feeder.v_fid;
        // Only the structure part of the feeder's row is assigned; its other columns stay as they
        // are.
        if (feeder.kod_ur != ResultCode::FaultyData && !feeder.v_fid)
            static_cast<FeederStructure&>(tables.fider.edit(id)) = taking.count(feeder);
    }
    return taking.stock();
}

} // namespace tiz::tiz10
