/*
 * Checks the archive of monthly energy losses: listing its periods, adding up a range of months,
 * deleting a month and deriving earlier months from an archived one. Tests fill arx_pot with rows
 * of equal figures, set the first month through a reference into the shared context and pass the
 * last month as an argument. Totals come back as values, while a refused call leaves a status
 * text.
 */
#include "shared/months.h"
#include "support/printers.h"
#include "tizoc/core/registers.h"
#include "tizoc/results/loss_archive.h"
#include "tizoc/support/method_fixture.h"

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

struct Archive : testing::Test, MarchFolder {
    RowId add(int month, const QString& key = "   19", int method = 2, int year = 2023) {
        // The sum agrees with its parts, 100 + 31 + 2 = 133, which the derived month is checked
        // against below. The returned id lets a caller alter the row just added.
        const EnergyLosses losses{.nomer = key,
                                  .n_unom = "Всего",
                                  .pot_ple = 100,
                                  .pot_ple1 = 10,
                                  .pot_pxx = 31,
                                  .pot_piz = 2,
                                  .pot_sum = 133,
                                  .pot_sum1 = 12,
                                  .sum_pl = 5000};
        return tables.arx_pot.append({losses, method, monthTag(month, year)});
    }

    void setSupply(int month, double supply) { registers::monthlySupply.set(tables.name_r, month, supply); }

    LossArchive archive{context, LossMethod::AverageLoads};
    // Refers into the context the archive was built on, so an assignment moves the start of the
    // range, or the base month, for the next call.
    int& firstMonth = context.period.pmec_end;
};

TEST_F(Archive, TotalsOneMethodAndYearByKey) {
    add(2, "10009");
    for (int month : {11, 2, 3, 1})
        add(month);
    add(2, "   19", 1);
    add(4, "   19", 2, 2022);
    tables.arx_pot.edit(add(3)).n_unom = " за март";
    EXPECT_THAT(archive.periods(), ElementsAre(" 1/2023", " 2/2023", " 3/2023", "11/2023"));

    firstMonth = 2;
    const PeriodLosses losses = archive.totalsUpTo(11).value();
    EXPECT_EQ(losses.period, "февраль-ноябрь 2023 г. методом средних нагрузок");
    ASSERT_EQ(losses.rows.size(), 2);
    // February, March and November count, 3 * 100. The second March row, with its own n_unom, is
    // left out, or this would be 400.
    EXPECT_EQ(losses.rows[0].pot_ple, 300);
    EXPECT_EQ(losses.rows[0].pot_ple1, 30);
    // Keys are ordered as text: the blanks in front of 19 sort before the 1 of 10009.
    EXPECT_EQ(losses.rows[1].nomer, "10009");
    EXPECT_TRUE(tables.poten.isEmpty());

    archive.deleteMonth(2);
    EXPECT_THAT(archive.periods(), ElementsAre(" 1/2023", " 3/2023", "11/2023"));
    EXPECT_THAT(LossArchive(context, LossMethod::MaximumLosses).periods(), ElementsAre(" 2/2023"));
}

TEST_F(Archive, WholeYearStandsAloneAndPartialMonthsAreNamed) {
    // March has 31 * 24 = 744 hours, and 744 - 44 leaves 700.
    tables.arx_pot.edit(add(3)).t_miss = 44;
    add(wholeYear);
    firstMonth = 3;
    EXPECT_THAT(archive.totalsUpTo(3)->period, HasText("(март: итоги охватывают 700 из 744 ч"));
    EXPECT_EQ(archive.totalsUpTo(wholeYear)->period, "2023 г. методом средних нагрузок");
    EXPECT_EQ(archive.totalsUpTo(wholeYear)->period, "за год 2023 г. методом средних нагрузок");
    EXPECT_EQ(archive.totalsUpTo(wholeYear)->rows[0].pot_ple, 100);
    EXPECT_FALSE(archive.totalsUpTo(3));
    EXPECT_EQ(user.statuses.last(), "НЕВЕРНЫЙ ПЕРИОД");
}

TEST_F(Archive, DerivedMonthScalesEachLossByItsOwnFactor) {
    add(3);
    // An earlier February under the same method, which the derived one must replace, or 777 would
    // show up in the total.
    tables.arx_pot.edit(add(2)).pot_ple = 777;
    add(2, "   19", 1);
    setSupply(2, 14000);
    setSupply(3, 15000);
    firstMonth = 3;
    ASSERT_TRUE(archive.deriveEarlierMonths(5));

    firstMonth = 2;
    const EnergyLosses february = archive.totalsUpTo(2)->rows.at(0);
    // pot_ple and pot_sum1 share one factor, 0.964343: 100 gives 96.4343 and 12 gives 11.5721.
    // pot_pxx goes by days, 31 * 28 / 31 = 28, pot_piz stays 2, and pot_sum is added up again from
    // the parts.
    EXPECT_NEAR(february.pot_ple, 96.4343, 1e-3);
    EXPECT_NEAR(february.pot_pxx, 28, 1e-9);
    EXPECT_NEAR(february.pot_sum, 96.4343 + 28 + 2, 1e-3);
    EXPECT_NEAR(february.pot_sum1, 11.5721, 1e-3);
    EXPECT_EQ(february.sum_pl, 5000);
    EXPECT_EQ(tables.arx_pot.count(), 4);
}

TEST_F(Archive, UnusableBaseLeavesItUnchanged) {
    for (int month : {1, 3, 4, wholeYear})
        add(month);
    // Compared after six refused calls, none of which may touch the table.
    const quint64 revision = tables.arx_pot.revision();
    // No supply at all, and then none for the base month.
    firstMonth = 3;
    EXPECT_FALSE(archive.deriveEarlierMonths(3));
    setSupply(2, 100);
    setSupply(3, 100);
    firstMonth = 4;
    EXPECT_FALSE(archive.deriveEarlierMonths(4));
    EXPECT_THAT(user.statuses,
                ElementsAre("Не задан отпуск в сеть за март", "Не задан отпуск в сеть за апрель"));
    // Not archived, a reversed range, and the whole year at either end.
    for (const auto& [base, last] : {std::pair{2, 3}, {3, 1}, {3, wholeYear}, {wholeYear, wholeYear}}) {
        firstMonth = base;
        // Cleared so that ElementsAre sees just the status of this pass.
        user.statuses.clear();
        EXPECT_FALSE(archive.deriveEarlierMonths(last));
        EXPECT_THAT(user.statuses, ElementsAre("НЕВЕРНЫЙ ПЕРИОД"));
    }
    EXPECT_EQ(tables.arx_pot.revision(), revision);

    firstMonth = 1; // has no earlier months, so its supply does not matter
    EXPECT_TRUE(archive.deriveEarlierMonths(1));
    EXPECT_EQ(tables.arx_pot.count(), 4);
}

} // namespace

} // namespace tiz::tizoc
