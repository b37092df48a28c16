/*
 * Checks how logError turns a fault into a record and how errorLogReport prints it. The table has
 * no folder, so nothing here depends on files. The place text is put together from the object, the
 * table position carried by the fault, and the user's action.
 */
#include "platform/base/fault.h"
#include "platform/report/report.h"
#include "shared/error_log.h"
#include "support/printers.h"

namespace tiz {
namespace {

TEST(ErrorLog, PrintsWhatWasLoggedUntilItIsErased) {
    Table<LoggedError> save_err;
    logError(save_err, Fault(Fault::Kind::Overflow, "Переполнение"), "Фидер 7");
    EXPECT_THAT(errorLogReport(save_err).plainText(), HasText("39 | Переполнение | Фидер 7"));
    EXPECT_EQ(save_err[1].messg2, "Фидер 7") << "no place in the program, which the user cannot act on";

    erase_e(save_err);
    EXPECT_TRUE(errorLogReport(save_err).tables.at(0).rows.empty());
}

TEST(ErrorLog, NamesTheObjectThePlaceInTheTablesAndTheUsersAction) {
    Table<LoggedError> save_err;
    Fault fault(Fault::Kind::Overflow, "Значение 1e+300 не помещается в поле POT_TR таблицы fider.dbf");
    // The first table and record win: adding "zentr" and record 3 later does not replace "fider"
    // and record 12.
    fault.inTable("fider").inColumn("POT_TR").atRecord(12).inTable("zentr").atRecord(3);
    logError(save_err, fault, "Ф-102 ", "кнопка «Расчет потерь», окно «Информация о центре питания»");
    // With no object and no table position the action stands alone, without a leading "; ".
    logError(save_err, Fault(Fault::Kind::BadInput, "Сбой"), {}, "меню «Помощь», пункт «О программе»");
    logError(save_err, Fault(Fault::Kind::MissingRow, "Нет записи"), {}, QString(300, 'x'));

    EXPECT_EQ(save_err[1].messg2,
              "Ф-102; таблица fider, запись 12, поле POT_TR; кнопка «Расчет потерь», окно "
              "«Информация о центре питания»")
        << "the raiser knows best where it happened";
    EXPECT_EQ(save_err[2].messg2, "меню «Помощь», пункт «О программе»");
    EXPECT_EQ(save_err[3].messg2.size(), 254) << "as much as the column holds";
}

} // namespace
} // namespace tiz
