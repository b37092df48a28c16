#pragma once

namespace tiz {
class Shell;
}

namespace tiz::tizoc {

struct Context;

/// Adds the windows "grres" (voltages and flows), "menu_reg" (saved regimes), "menu_diff" (their comparison)
/// and "read_arx" (the loss archive), and the commands "sum_sys" (the network summary) and "potxls" (the
/// workbook).
void addResultsWindows(Shell& shell, Context& context);

} // namespace tiz::tizoc
