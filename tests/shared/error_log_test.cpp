#include "platform/base/fault.h"
#include "platform/report/report.h"
#include "shared/error_log.h"
#include "support/printers.h"

namespace tiz {
namespace {

TEST(ErrorLog, PrintsWhatWasLoggedUntilItIsErased) {
    Table<LoggedError> save_err;
    logError(save_err, Fault(Fault::Kind::Overflow, "Переполнение"), "Фидер 7");
    EXPECT_THAT(errorLogReport(save_err).plainText(),
                HasText("39 | Переполнение | Фидер 7 error_log_test.cpp:"));

    erase_e(save_err);
    EXPECT_TRUE(errorLogReport(save_err).tables.at(0).rows.empty());
}

} // namespace
} // namespace tiz
