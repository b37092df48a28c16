/*
 * Turns a caught exception into a `Fault` and picks how the user hears of it. Both entry points
 * convert first, then hand refusals to the same message code. Past that, the start version just
 * shows the text, while the other tries the log table and ends with a question whose answer it
 * returns.
 */
#include "shared/error_handler.h"

#include "platform/base/fault.h"
#include "platform/base/user.h"
#include "platform/tables/folder.h"

namespace tiz {
namespace {

// An exception of another type becomes a BadInput fault with its `what()` text, so later code can
// rely on `kind()`.
Fault asFault(const std::exception& error) {
    const auto* fault = dynamic_cast<const Fault*>(&error);
    return fault ? *fault : Fault(Fault::Kind::BadInput, error.what());
}

bool tryToLog(Folder& folder, Table<LoggedError>& save_err, const Fault& fault, const QString& object,
              const QString& action) {
    try {
        logError(save_err, fault, object, action);
        folder.commit();
        return true;
    } catch (const Fault&) {
        // Takes back an entry that was appended but not committed, so that a later commit does not
        // pick it up.
        folder.rollback();
        return false;
    }
}

/// A file in use keeps the program's own text; the other refusals name the file or folder and say what to
/// free, make writable or look at.
void tellRefusal(User& user, const Fault& fault, const ErrorWording& wording) {
    if (fault.kind() == Fault::Kind::InUse)
        user.tell(wording.inUse, "Ошибка доступа");
    else
        user.tell(fault.message(), fault.kind() == Fault::Kind::DiskError ? "Ошибка диска" : "Ошибка записи");
}

} // namespace

void reportStartError(User& user, const std::exception& error, const ErrorWording& wording) {
    const Fault fault = asFault(error);
    if (fault.isRefusal())
        tellRefusal(user, fault, wording);
    else
        user.tell(fault.message());
}

bool reportError(User& user, Folder& folder, Table<LoggedError>& save_err, const std::exception& error,
                 const ErrorWording& wording, const QString& object, const QString& action) {
    const Fault fault = asFault(error);
    if (fault.isRefusal()) {
        tellRefusal(user, fault, wording);
        return false;
    }
    if (fault.kind() == Fault::Kind::Overflow)
        user.notice(wording.overflow);
    // Logging comes before the message because its result picks the wording: an unlogged fault is
    // told in full, a logged one gets a notice, and a logged overflow nothing more, having had its
    // notice above.
    const bool logged = tryToLog(folder, save_err, fault, object, action);
    if (!logged)
        user.tell(fault.message()); // the only place where the user can read it
    else if (fault.kind() != Fault::Kind::Overflow)
        user.notice(fault.message(), 10);
    return user.agrees({"Инфомацию об ошибке можно посмотреть в меню \"ПОМОЩЬ\"\n"
                        "Ошибка может повлиять на результаты расчетов.\n"
                        "Закончить работу программы?",
                        wording.questionTitle, Buttons::YesNo});
}

} // namespace tiz
