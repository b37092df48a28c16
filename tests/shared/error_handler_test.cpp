#include "shared/error_handler.h"

#include "platform/base/fault.h"
#include "platform/tables/folder.h"
#include "support/printers.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"

namespace tiz {
namespace {

using testing::ElementsAre;

struct ErrorHandlerTest : testing::Test {
    bool report(Fault::Kind kind) {
        return reportError(user, folder, save_err, Fault(kind, "Broken"), {"Overflow", "In use", "Error"},
                           "Ф-1");
    }

    TempFolder place;
    Folder folder{place.path()};
    Table<LoggedError> save_err{folder, "save_err"};
    ScriptedUser user;
};

TEST_F(ErrorHandlerTest, AFileInUseIsOnlyReportedButAnOverflowIsLoggedAndAskedAbout) {
    folder.createTables();
    EXPECT_FALSE(report(Fault::Kind::AccessDenied));
    EXPECT_THAT(user.messages, ElementsAre("In use"));
    EXPECT_TRUE(save_err.isEmpty() && user.questions.isEmpty());

    EXPECT_TRUE(report(Fault::Kind::Overflow));
    EXPECT_THAT(user.statuses, ElementsAre("Overflow"));
    EXPECT_EQ(save_err[1].n_error, 39);
    EXPECT_THAT(save_err[1].messg2, HasText("Ф-1"));
}

TEST_F(ErrorHandlerTest, WithoutALogTheErrorIsShown) {
    user.answers = {Answer::No};
    EXPECT_FALSE(report(Fault::Kind::DamagedFile));
    EXPECT_THAT(user.messages, ElementsAre("Broken"));
    EXPECT_EQ(user.questions.size(), 1);
}

} // namespace
} // namespace tiz
