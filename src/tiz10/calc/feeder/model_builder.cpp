/*
 * Turns the sections of a feeder into the network model that the calculation methods balance.
 * refreshStructure first renews catalogue data in the section rows and the feeder's totals;
 * buildModel then reads those rows and makes one branch per line or transformer, with parallel
 * lines merged, and one load per transformer. Consumers fed directly are handled on the way, which
 * may lower the supply that later sections share. The method object takes part through callbacks:
 * it completes transformers and hears of each load in model order.
 */
#include "tiz10/calc/feeder/model_builder.h"

#include "platform/base/text.h"
#include "shared/conductors.h"
#include "tiz10/calc/message_log.h"
#include "tiz10/calc/sections.h"
#include "tiz10/calc/structure_count.h"
#include "tiz10/core/rows/widths.h"

#include <algorithm>
#include <cmath>

namespace tiz::tiz10 {
namespace {

// A higher given load factor is cut to this in the section's row itself, so 1.6 is stored as 1.4.
constexpr double largestLoadFactor = 1.4;

/// Stands in for a mark that the catalogue lacks.
Transformer unknownTransformer() {
    // The rating is not 0, so a transformer with an unknown mark is not mistaken for a directly
    // fed consumer.
    return {.s_tr = 1000, .n_otp = 2};
}

void refreshTransformer(const FeederCase& c, const FeederMethod& method, FeederSection& section,
                        FeederStructure& structure) {
    const Transformer* known = c.run.transformers.find(section.kodel);
    const Transformer type = known ? *known : unknownTransformer();
    section.s_tran = type.s_tr;
    section.k_otv = type.n_otp;
    // A rating of 0 marks a consumer fed directly, which is no transformer to count or complete.
    if (type.s_tr == 0)
        return;
    countTransformer(structure, type.s_tr, !section.kbal, section.podkt);
    method.completeTransformer(section);
    // Without a tangent of its own the section takes the feeder's anew on each run, so a changed
    // feeder value reaches it.
    if (!section.ind_tg)
        section.tg_tp = c.tangent;
}

void refreshLine(const FeederCase& c, const FeederMethod& method, FeederSection& section,
                 FeederStructure& structure) {
    const Wire* known = c.run.wires.find(section.kodel);
    const Wire wire =
        known ? *known : Wire{.s_prov = method.unknownCrossSection(), .mat_prov = Material::Aluminium};
    takeWireData(section, wire);
    // Serves as an input here: addLine turns it into the branch's insulation loss. The results
    // later overwrite the same field, so it must be renewed before each build.
    if (wire.tip_prov)
        section.dpx = c.run.constants.insulationLoss(wire.s_prov) * section.dl;
    countLine(structure, wire, section.dl, !section.kbal);
}

LoadClass loadClassOf(const FeederSection& section) {
    switch (section.tip_nagr) {
    case LoadKind::Energy:
        return LoadClass::EnergyGiven;
    case LoadKind::LoadFactor:
        return LoadClass::LoadFactorGiven;
    default:
        return LoadClass::ProportionalToRating;
    }
}

// Good for a single build, since supply_, the transit and the lists change as the sections are
// gone through.
class ModelBuilder {
public:
    ModelBuilder(FeederCase& feederCase, FeederMethod& method)
        : case_(feederCase), run_(feederCase.run), method_(method),
          supply_(feederCase.supply / feederCase.hours()) {}

    std::optional<PreparedFeeder> build() {
        for (FeederSection& section : case_.sections) {
            if (section.podkt)
                continue;
            // With pr_bal set, the consumers' sections count as the feeder's own.
            const Branch branch{.ends = endsOfSection(section),
                                .consumerOwned = section.kbal && !run_.options.pr_bal};
            if (section.isTransformer())
                addTransformer(branch, section);
            else
                addLine(branch, section);
        }
        // Checked after merging, so a group of parallel lines counts as one branch.
        if (branches_.empty() || std::ssize(branches_) > kol_uzl)
            return std::nullopt;
        // The last value is the supply left, turned back into thousand kWh, when transit is taken
        // out; otherwise it is the transit energy gathered.
        return PreparedFeeder{FeederModel(branches_, loads_), supply_,
                              run_.options.p_tranz ? supply_ * case_.hours() : transitEnergy_};
    }

private:
    void addLine(Branch branch, const FeederSection& section) {
        if (const Wire* wire = run_.wires.find(section.kodel)) {
            const ClassConstants& constants = run_.constants;
            branch.impedance = section.dl * Impedance(wire->zr * resistanceFactor(run_.options.pt_sr),
                                                      wire->zx * constants.reactanceFactor);
            if (wire->tip_prov) {
                branch.insulation = run_.options.p_izol ? 0 : section.dpx / kilo;
                branch.charging = constants.chargingBase + constants.chargingSlope * cableSize(section);
            }
        } else {
            // The line still joins the model, so that what it feeds stays connected.
            logUnknownMark(section);
        }

        const auto twin =
            std::ranges::find_if(branches_, [&](const Branch& b) { return b.ends.parallelTo(branch.ends); });
        if (twin == branches_.end()) {
            branches_.push_back(branch);
            return;
        }
        // Two equal lines of 2 ohm become one of 1 ohm, while their insulation losses add up. The
        // count of parallels lets the results be split among the sections again.
        twin->impedance = inParallel(twin->impedance, branch.impedance);
        twin->insulation += branch.insulation;
        ++twin->parallel;
    }

    void addTransformer(Branch branch, FeederSection& section) {
        const Transformer* known = run_.transformers.find(section.kodel);
        if (!known)
            logUnknownMark(section);
        const Transformer type = known ? *known : unknownTransformer();
        branch.transformer = true;
        branch.impedance = {type.r_t, type.x_t};
        branches_.push_back(branch);

        const LoadClass loadClass = loadClassOf(section);
        const bool metered = loadClass == LoadClass::EnergyGiven;
        if (loadClass == LoadClass::LoadFactorGiven)
            section.nagr = std::min(section.nagr, largestLoadFactor);
        Load load{.ends = branch.ends,
                  .base = baseLoad(section, loadClass),
                  .tangent = section.ind_tg ? section.tg_tp : case_.tangent,
                  .noLoad = {type.px, type.qx},
                  .loadClass = loadClass,
                  .consumerOwned = branch.consumerOwned,
                  .meteredOnHighSide = metered && section.uchet_top};
        if (metered && type.s_tr == 0 && type.r_t == 0)
            takeAsTransit(load, section);
        // Comes after takeAsTransit, which needs the base to find the losses. The load stays in
        // the list with a base of 0, so the order of loads and graphs holds.
        if (section.podkn)
            load.base = 0;
        loads_.push_back(load);
        method_.onLoad(section);
    }

    /// MW.
    double baseLoad(const FeederSection& section, LoadClass loadClass) const {
        // Energy of 720 thousand kWh over 720 hours is 1 MW.
        if (loadClass == LoadClass::EnergyGiven)
            return run_.options.corrected(section.nagr) / case_.hours();
        // 400 kVA with a load factor of 0.7 and a fill factor of 0.5 gives 0.14 MW.
        if (loadClass == LoadClass::LoadFactorGiven)
            return section.s_tran / kilo * section.nagr * fillFactorOf(section, method_);
        // By rating, 400 kVA out of 2000 takes a fifth of the supply. A rating sum of 0 leaves
        // nothing to divide by, so the whole supply is used.
        return case_.feeder.st_sum == 0 ? supply_ : section.s_tran / case_.feeder.st_sum * supply_;
    }

    /// A consumer fed directly at 6-20 kV is either counted as transit or, with the losses it causes, left
    /// out.
    void takeAsTransit(Load& load, const FeederSection& section) {
        if (!run_.options.p_tranz) {
            transitEnergy_ += run_.options.corrected(section.nagr);
            // The load stays in the model and still causes losses, but it is treated as belonging
            // to a consumer.
            load.consumerOwned = true;
            return;
        }
        // Losses grow with the square of the supply, so this is the difference with and without
        // the load. With a factor of 0.01, a supply of 5 MW and a load of 1 MW it is 0.01 · (25 -
        // 16) = 0.09 MW, which leaves 3.91 MW.
        const double losses = case_.lossFactor() * load.base * (2 * supply_ - load.base);
        supply_ -= load.base + losses;
        // The method is told before the base is cleared, as it needs the amount removed.
        method_.onTransitRemoved(supply_, load.base, losses);
        load.base = 0;
    }

    void logUnknownMark(const FeederSection& section) {
        case_.log << "*** задана неверная марка " + padded(section.kodel, markWidth) + " в ветви " +
                         branchText(endsOfSection(section));
    }

    FeederCase& case_;
    const CentreCase& run_;
    FeederMethod& method_;
    std::vector<Branch> branches_;
    std::vector<Load> loads_;
    double supply_;            ///< MW, less the transit taken out so far
    double transitEnergy_ = 0; ///< thousand kWh
};

} // namespace

double fillFactorOf(const FeederSection& transformer, const FeederMethod& method) {
    return transformer.ind_graf && transformer.k_zapol > 0 ? transformer.k_zapol : method.fillFactor();
}

double cableSize(const FeederSection& cable) {
    // A negative cross-section counts as 0, which keeps the root defined. 100 mm² and a length of
    // 2 give 20.
    return std::sqrt(std::max(0.0, cable.s_tran)) * cable.dl;
}

double reactiveNoLoadOf(const CentreCase& run, const FeederSection& transformer) {
    const Transformer* type = run.transformers.find(transformer.kodel);
    return type ? type->qx : 0;
}

void refreshStructure(FeederCase& feederCase, const FeederMethod& method) {
    // Starts empty on each call, so the feeder's totals are replaced and not added to.
    FeederStructure structure;
    for (FeederSection& section : feederCase.sections) {
        if (section.isTransformer())
            refreshTransformer(feederCase, method, section, structure);
        else
            refreshLine(feederCase, method, section, structure);
    }
    Feeder& feeder = feederCase.feeder;
    takeTransformerCounts(feeder, structure);
    feeder.dl_sum = structure.dl_sum;
    feeder.dl_bal = structure.dl_bal;
    feeder.dl_k = structure.dl_k;
    feeder.dl_kb = structure.dl_kb;
    feeder.tip_fid = structure.tip_fid;
}

// Use a fresh method for each build: HourlyMethod appends a graph per load and does not empty its
// list.
std::optional<PreparedFeeder> buildModel(FeederCase& feederCase, FeederMethod& method) {
    return ModelBuilder(feederCase, method).build();
}

} // namespace tiz::tiz10
