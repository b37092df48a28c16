#pragma once

#include "shared/error_log.h"

#include <exception>

namespace tiz {

class Folder;
class User;

/// The texts in which the two programs' error handlers differ.
struct ErrorWording {
    QString overflow;      ///< the notice for a number that does not fit its field
    QString inUse;         ///< the message for a file that another program holds
    QString questionTitle; ///< of the question whether to end the program
};

/// Tells why a folder could not be opened, when there is no log to write to yet.
void reportStartError(User& user, const std::exception& error, const ErrorWording& wording);

/// What both programs' `wizerrorhandler` does after an action has been rolled back: a file in use, a file or
/// folder that cannot be written, a full disk and a disk that fails are only reported; any other error is
/// logged, and the user is asked whether to end the program. True means end it. `object` names what was being
/// processed, `action` what the user did.
bool reportError(User& user, Folder& folder, Table<LoggedError>& save_err, const std::exception& error,
                 const ErrorWording& wording, const QString& object = {}, const QString& action = {});

} // namespace tiz
