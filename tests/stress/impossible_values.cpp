/*
 * Picks out the feeders and 0.4 kV lines whose inputs the forms would refuse, then throws if a
 * calculation has left a positive result on one of them. refusedObjects() collects row ids before
 * the calculation and checkNoResultOf() looks the same rows up after it, so rows must not be
 * removed in between. Results of an earlier run would count as well, and have to be cleared
 * beforehand.
 */
#include "stress/impossible_values.h"

#include "tiz10/calc/feeder/feeder_run.h"
#include "tiz10/core/input_limits.h"
#include "tiz10/core/tables.h"

#include <stdexcept>

namespace tiz::stress {
namespace {

using namespace tiz10;

QString named(const QString& object, const QString& name) {
    return object + " " + name.trimmed();
}

/// What the form of a centre refuses.
bool isRefused(const Centre& centre) {
    return negativeInput(centre) || !graphFaults(centre).factor.isEmpty();
}

/// What the form of a feeder or its sections refuse, if anything.
QString refusalOf(const Tables& tables, const Feeder& feeder) {
    const RowId centre = tables.zentr.find(feeder.centreKey());
    // A feeder without a centre row is not counted as refused.
    if (centre == noRow)
        return {};
    // One refused centre makes each of its feeders refused, however sound their own inputs are.
    if (isRefused(tables.zentr[centre]))
        return named("its centre", tables.zentr[centre].name);
    // What the calculation derives before it looks at them.
    Feeder inputs = feeder;
    // With sections present the feeder's own `enerp` is not judged: -1 passes when `kol_uch` is 4.
    if (feeder.kol_uch)
        inputs.enerp = 0;
    // FillFactor drops `k_zapr`, HourlyGraphs keeps both factors, and other modes drop `k_zapol`,
    // so a negative value in a dropped factor refuses nothing here.
    if (const int mode = tables.zentr[centre].tip_graph; mode == GraphMode::FillFactor)
        inputs.k_zapr = 0;
    else if (mode != GraphMode::HourlyGraphs)
        inputs.k_zapol = 0;
    if (const auto negative = negativeInput(inputs))
        return negative->text();
    const Centre& ofFeeder = tables.zentr[centre];
    if (!graphFaults(enteredGraph(feeder, ofFeeder), ofFeeder.tip_graph).messages().isEmpty())
        return "a factor of its graph";
    for (const FeederSection& section : tables.uch_fid.rows(tables.uch_fid.under(feeder.feederKey()))) {
        if (const auto negative = negativeInput(section))
            return negative->text();
    }
    return {};
}

/// What the form of a 0.4 kV line or its sections refuse, if anything.
QString refusalOf(const Tables& tables, const Line04& line) {
    Line04 inputs = line;
    inputs.k_min = 0; // which the calculation of the feeder may give it
    if (const auto negative = negativeInput(inputs))
        return negative->text();
    // Exactly 1 is still accepted, while 1.5 is refused.
    if (line.k_zap > 1)
        return "a fill factor above 1";
    // Sections count only for a line calculated by its scheme; under another method a negative
    // section leaves the line accepted.
    for (const RowId id : line.n_sx == LineMethod::Scheme ? tables.uch_04.under(line.lineKey()) : RowIds{}) {
        if (const auto negative = negativeInput(tables.uch_04[id]))
            return negative->text();
    }
    return {};
}

} // namespace

RefusedObjects refusedObjects(const Tables& tables) {
    RefusedObjects refused;
    for (const RowId id : tables.fider.ids()) {
        if (!refusalOf(tables, tables.fider[id]).isEmpty())
            refused.feeders.insert(id);
    }
    for (const RowId id : tables.fid04.ids()) {
        if (!refusalOf(tables, tables.fid04[id]).isEmpty())
            refused.lines.insert(id);
    }
    return refused;
}

void checkNoResultOf(const RefusedObjects& refused, const Tables& tables) {
    for (const RowId id : refused.feeders) {
        // Zero passes, being the value of a cleared result.
        if (tables.fider[id].dwps > 0)
            throw std::runtime_error(qPrintable(named("a result of feeder", tables.fider[id].name)));
    }
    for (const RowId id : refused.lines) {
        if (tables.fid04[id].dw > 0)
            throw std::runtime_error(qPrintable(named("a result of 0.4 kV line", tables.fid04[id].nazv)));
    }
}

} // namespace tiz::stress
