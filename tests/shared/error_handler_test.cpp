/*
 * Checks how reportError treats a fault: which text the user sees, whether it is logged in
 * save_err, and whether a question follows. The returned bool and the lists kept by the scripted
 * user show which way was taken. The tests differ in their start: one creates the tables first,
 * the other leaves the log without a file.
 */
#include "shared/error_handler.h"

#include "platform/base/fault.h"
#include "platform/tables/folder.h"
#include "support/printers.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"

#include <QDir>

namespace tiz {
namespace {

using testing::ElementsAre;

struct ErrorHandlerTest : testing::Test {
    bool report(Fault::Kind kind) {
        return reportError(user, folder, save_err, Fault(kind, "Broken"), {"Overflow", "In use", "Error"},
                           "Ф-1");
    }

    TempFolder place;
    // The order of these members matters: the folder needs the place's path, and the log table
    // needs the folder.
    Folder folder{place.path()};
    Table<LoggedError> save_err{folder, "save_err"};
    ScriptedUser user;
};

TEST_F(ErrorHandlerTest, ARefusalIsOnlyToldWithItsCauseButAnOverflowIsLoggedAndAskedAbout) {
    folder.createTables();
    const QString book = place.filePath("Потери.xlsx");
    // A file in use is told with the caller's own text, "In use"; the other three refusals bring
    // their own text with the path and the remedy.
    const std::pair<Fault, QString> refusals[] = {
        {Fault::inUse(book), "In use"},
        {Fault::notWritable(place.path()), "Папка " + QDir::toNativeSeparators(place.path()) +
                                               " недоступна для записи\n"
                                               "Проверьте право записи в папку и повторите попытку"},
        {Fault::diskFull(book), "Недостаточно места на диске для записи файла " +
                                    QDir::toNativeSeparators(book) +
                                    "\nОсвободите место на диске и повторите попытку"},
        {Fault::diskError(book), "Диск не смог прочитать или записать файл " +
                                     QDir::toNativeSeparators(book) +
                                     "\nПроверьте диск или сетевое подключение и повторите попытку"}};
    for (const auto& [refusal, told] : refusals) {
        user.messages.clear();
        EXPECT_FALSE(reportError(user, folder, save_err, refusal, {"Overflow", "In use", "Error"}));
        EXPECT_THAT(user.messages, ElementsAre(told));
    }
    // Checked after all four refusals, so none of them may have left a record or a question.
    EXPECT_TRUE(save_err.isEmpty() && user.questions.isEmpty());

    EXPECT_TRUE(report(Fault::Kind::Overflow));
    EXPECT_THAT(user.statuses, ElementsAre("Overflow"));
    EXPECT_EQ(save_err[1].n_error, 39);
    EXPECT_THAT(save_err[1].messg2, HasText("Ф-1"));
}

TEST_F(ErrorHandlerTest, WithoutALogTheErrorIsShown) {
    // createTables was not called here, so the fault's text has to reach the user as a message.
    // The question is still asked, and No makes the result false.
    user.answers = {Answer::No};
    EXPECT_FALSE(report(Fault::Kind::DamagedFile));
    EXPECT_THAT(user.messages, ElementsAre("Broken"));
    EXPECT_EQ(user.questions.size(), 1);
}

} // namespace
} // namespace tiz
