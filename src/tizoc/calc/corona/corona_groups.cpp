/*
 * Keeps the input rows of the corona calculation in order: starting rows, numbering and weather
 * shares. The functions edit the table they are given and hold no state.
 */
#include "tizoc/calc/corona/corona_groups.h"

#include "platform/base/numbers.h"

#include <numeric>

namespace tiz::tizoc {
namespace {

CoronaGroup oneLineOf220(double crossSection, int construction) {
    CoronaGroup group;
    group.urab = 220;
    group.n_lin = 1;
    group.l_sum = 1;
    group.s_faz = crossSection;
    group.konstr = construction;
    return group;
}

} // namespace

CoronaGroup newCoronaGroup() {
    constexpr int steelTowers = 7; // "220ст"
    return oneLineOf220(300, steelTowers);
}

void ensureCoronaGroup(Table<CoronaGroup>& korona) {
    // Construction 0 is calculated as the first one, and a cross-section of 1 is the least that
    // the calculation accepts.
    if (korona.isEmpty())
        korona.append(oneLineOf220(1, 0));
}

void renumberCoronaGroups(Table<CoronaGroup>& korona) {
    int npp = 0;
    for (const RowId id : korona.ids())
        korona.edit(id).npp = ++npp;
}

void applyWeather(Table<CoronaGroup>& korona, const Weather& weather) {
    for (const RowId id : korona.ids()) {
        CoronaGroup& group = korona.edit(id);
        group.w_d = weather.rain;
        group.w_s = weather.snow;
        group.w_i = weather.hoarfrost;
    }
}

double coronaShareTotal(const RegisterTable& name_r) {
    const std::vector<double> shares = registers::coronaShares.values(name_r);
    // Rounding lets 0.1 and 0.2 add up to 0.3 exactly as a typed 0.3 would.
    return roundTo(std::accumulate(shares.begin(), shares.end(), 0.0), 6);
}

} // namespace tiz::tizoc
