#pragma once

// The upkeep of the input of the corona calculation.

#include "platform/tables/table.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/rows/method_inputs.h"

namespace tiz::tizoc {

/// The shares of the period's hours with bad weather, %.
struct Weather {
    double rain = 0;
    double snow = 0;
    double hoarfrost = 0;
};

/// What a group that the user adds starts as: one 220 kV line on steel towers.
CoronaGroup newCoronaGroup();

/// Gives an empty table a row to start from.
void ensureCoronaGroup(Table<CoronaGroup>& korona);
void renumberCoronaGroups(Table<CoronaGroup>& korona);
void applyWeather(Table<CoronaGroup>& korona, const Weather& weather);

/// The sum of the monthly shares, %, free of the error of adding decimal fractions.
double coronaShareTotal(const RegisterTable& name_r);

} // namespace tiz::tizoc
