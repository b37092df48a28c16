#pragma once

namespace tiz::tiz10 {

struct Context;
struct Settings;

/// Repairs what the settings record cannot mean, then takes the period and the options from it.
void readSettings(Context& context);

/// Whether the settings form shows the correction coefficients of the losses.
bool inServiceMode(const Settings& settings);

} // namespace tiz::tiz10
