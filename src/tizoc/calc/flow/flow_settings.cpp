/*
 * Turns the options, the calculation flags, the period and two tables of the context into a single
 * `FlowSettings` value. The helpers convert the tables: one fills the load model by row position,
 * the other pairs the marked districts with their trimmed names. Corona is calculated during this
 * call, and only if `ras_kor` is set; otherwise a default `CoronaLosses` takes its place.
 */
#include "tizoc/calc/flow/flow_settings.h"

#include "tizoc/calc/corona/corona_run.h"
#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"

namespace tiz::tizoc {
namespace {

flow::LoadModel loadModel(const Table<LoadCharacteristic>& stat_xar) {
    flow::LoadModel model;
    int number = 0;
    for (const LoadCharacteristic& row : stat_xar) {
        // A characteristic is numbered by its row's place, counted from 1; rows beyond
        // `LoadModel::count` are ignored.
        if (++number > flow::LoadModel::count)
            break;
        model.set(number, {row.a0, row.a1, row.a2, row.b0, row.b1, row.b2});
    }
    return model;
}

std::vector<MarkedDistrict> namedDistricts(const Tables& tables) {
    std::vector<MarkedDistrict> districts;
    for (const int number : markedDistricts(tables.name_r))
        districts.push_back({number, tables.name_r[number].nam_r.trimmed()});
    return districts;
}

} // namespace

FlowSettings flowSettings(const Context& context, LossMethod method) {
    const Options& options = context.options;
    // Designated initializers have to follow the order in which `FlowSettings` declares its
    // fields.
    return {.correction = {options.pkorr_pl, options.pkorr_ql, options.pkorr_pg, options.pkorr_qg},
            .temperature = options.pt_sr,
            .flatStart = options.pcle_uzl,
            .withoutInsulation = options.p_izol,
            .loads = loadModel(context.tables.stat_xar),
            .maxMismatch = options.pmax_neb,
            .maxSteps = options.piter_ur,
            .regulatingRange = options.pmax_qreg,
            .mayChangeTypes = options.ppriz_bu,
            .verbose = context.calculation.perr,
            .method = method,
            .periodHours = context.period.hours(),
            .districts = namedDistricts(context.tables),
            .extraLosses = {options.pwp_lin, options.pwp_tran, options.pwp_xx},
            .corona = context.calculation.ras_kor ? korona(context) : CoronaLosses()};
}

} // namespace tiz::tizoc
