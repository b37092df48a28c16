/*
 * These tests check how the totals of the last calculation, tables.potsum, pass into the archive,
 * tables.arx_pot. A row with the same month and method is replaced after the user agrees, and the
 * others stay in place. Nothing is archived when there are no totals or when the selected method
 * is a plain run.
 */
#include "support/printers.h"
#include "tizoc/core/archive.h"
#include "tizoc/support/test_folder.h"

#include "gmock/gmock.h"

namespace tiz::tizoc {
namespace {

// The year is fixed, so rows in these tests can clash by month and method alone.
MethodTotal total(int month, int method, double losses) {
    MethodTotal row;
    row.mec_god = monthTag(month, 2025);
    row.nom_ras = method;
    row.pot_sum = losses;
    return row;
}

struct Archive : testing::Test, TestFolder {
    std::vector<double> archivedLosses() const {
        std::vector<double> losses;
        for (const MethodTotal& row : tables.arx_pot)
            losses.push_back(row.pot_sum);
        return losses;
    }
};

TEST_F(Archive, ReplacesOnlyTheSameMonthAndMethodAndOnlyWhenAgreed) {
    tables.arx_pot.replaceAll({total(3, 2, 10), total(3, 1, 20), total(4, 2, 30)});
    tables.potsum.replaceAll({total(3, 2, 40), total(3, 2, 50)});
    // Queues a refusal for the first call only; the second call finds no queued answer and goes
    // ahead.
    user.answers = {Answer::Cancel};
    archiveLastTotals(context);
    EXPECT_THAT(archivedLosses(), testing::ElementsAre(10, 20, 30));
    archiveLastTotals(context);
    // The row with 10 gives way and the new ones go to the end. The two new rows share month and
    // method but don't replace each other, for the comparison is with what was archived before.
    EXPECT_THAT(archivedLosses(), testing::ElementsAre(20, 30, 40, 50));
    EXPECT_THAT(user.statuses, testing::ElementsAre("Запись в архив выполнена"));
}

TEST_F(Archive, TakesNeitherEmptyTotalsNorThoseBeforeAPlainRunAndSaysWhy) {
    archiveLastTotals(context);
    tables.potsum.append(total(3, 2, 40));
    // Totals are present this time, so the plain run is the sole reason to refuse, and it is given
    // as a message instead of a status.
    context.calculation.pnom_ras = LossMethod::PlainRun;
    archiveLastTotals(context);
    EXPECT_TRUE(tables.arx_pot.isEmpty());
    EXPECT_THAT(user.statuses, testing::ElementsAre("Нет результатов расчета для записи в архив"));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_THAT(user.messages[0], HasText("Обычный расчет УР и расчет без учета транзитных перетоков в архив "
                                          "не записываются"));
}

} // namespace
} // namespace tiz::tizoc
