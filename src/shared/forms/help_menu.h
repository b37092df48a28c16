#pragma once

#include "shared/error_log.h"

namespace tiz {

class Shell;

/// The menu "Помощь". Each program gives the shell its own shared::window::manual, about and calculator.
void addHelpMenu(Shell& shell, Table<LoggedError>& save_err);

} // namespace tiz
