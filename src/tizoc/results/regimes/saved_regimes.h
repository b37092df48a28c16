#pragma once

#include <QString>

// A regime is the state of the network after one power flow. Its entry is in `menu_reg`, and its nodes and
// branches are in `regu` and `regv`, all under the regime's number.

namespace tiz::tizoc {

struct Context;
struct Tables;

/// The number of the base regime. The others have positive numbers.
inline constexpr int baseRegime = -1;

/// The number to propose for a new regime.
int nextRegimeNumber(const Tables& tables);

// These store the last power flow in place of the regime of the same number. They ask first, and tell whether
// they have stored it.

/// Also gives the nodes of the network their solved voltages and powers.
bool storeBaseRegime(Context& context);
bool storeRegime(Context& context, int number, const QString& name);

// These ask first too.

void deleteRegime(Context& context, int number);
void deleteAllButBaseRegime(Context& context);

} // namespace tiz::tizoc
