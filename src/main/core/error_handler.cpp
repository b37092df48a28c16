/*
 * Decides how an error is told, whether it is logged and whether the program goes on. The user
 * hears of the known kinds first, then the fault is logged, and the question about ending comes
 * last.
 */
#include "main/core/error_handler.h"

#include "platform/base/fault.h"

namespace tiz::mainnet {

namespace {

// Other exceptions become BadInput with their own text, so the code below deals with one type.
Fault asFault(const std::exception& error) {
    const auto* fault = dynamic_cast<const Fault*>(&error);
    return fault ? *fault : Fault(Fault::Kind::BadInput, error.what());
}

} // namespace

AfterError wizerrorhandler(const std::exception& error, User& user, Table<LoggedError>* save_err) {
    const Fault fault = asFault(error);
    // A file in use elsewhere is neither logged nor a reason to offer ending the program.
    if (fault.kind() == Fault::Kind::AccessDenied) {
        user.tell("Файл уже используется другим приложением.", "Ошибка доступа");
        return AfterError::GoOn;
    }
    if (fault.kind() == Fault::Kind::Overflow)
        user.notice("Переполнение поля в базе данных. Проверьте исходные данные");
    else if (fault.kind() == Fault::Kind::MissingFile || fault.kind() == Fault::Kind::DamagedFile)
        user.tell(fault.message());

    // A fault in writing the log is told here, so that it does not escape from the handler and the
    // question still follows.
    try {
        if (save_err)
            logError(*save_err, fault);
    } catch (const Fault& ofLog) {
        user.tell(ofLog.message());
    }
    const bool ends = user.agrees({"Инфомацию об ошибке можно посмотреть в меню \"ПОМОЩЬ\"\n"
                                   "Ошибка может повлиять на результаты расчетов.\n"
                                   "Закончить работу программы?",
                                   "Ошибка", Buttons::YesNo});
    return ends ? AfterError::EndProgram : AfterError::GoOn;
}

} // namespace tiz::mainnet
