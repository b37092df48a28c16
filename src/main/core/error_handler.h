#pragma once

#include "platform/base/user.h"
#include "shared/error_log.h"

#include <exception>

namespace tiz::mainnet {

enum class AfterError { GoOn, EndProgram };

/// Reports the fault of an action that has been rolled back. A file in use only gets a message;
/// anything else is logged, when there is a log yet, and the user decides whether to go on.
AfterError wizerrorhandler(const std::exception& error, User& user, Table<LoggedError>* save_err);

} // namespace tiz::mainnet
