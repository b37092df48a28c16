/*
 * Checks how monthly results are archived, replaced, deleted, listed and turned into figures for
 * other months or for the year. Archiving writes one row for the district and one for each centre
 * and feeder below it, tagged with month and year, and the later steps find their rows by that
 * tag. The helpers set the month in the shared context before archiving, and it stays set for
 * direct calls that follow. Months run from 1 to 12, and 13 is the entry for the whole year.
 */
#include "tiz10/results/archive/month_archive.h"

#include "support/printers.h"
#include "tiz10/support/test_folder.h"

#include <gtest/gtest.h>

namespace tiz::tiz10 {
namespace {

/// Two districts in March 2025. The first has a centre with an ordinary and a series feeder.
struct MonthArchive : testing::Test, TestFolder {
    MonthArchive() {
        context.period.pm_top = 3;
        addFeeder(tables, addCentre(tables, neighbour), {}, [](Feeder& row) { row.enerp = 7; });
    }

    void archive(const KeyChain& key, int month) {
        context.period.pm_top = month;
        archiveMonth(context, key);
    }

    /// The archived row of the object, to be read or changed now.
    MonthArchiveRow& archived(KeyChain key, const QString& tag) {
        // Rows of a district or centre are stored with zeros for the missing levels, so the
        // district {1, 1} is looked up as {1, 1, 0, 0}. The tag has to be padded as in " 3/2025".
        while (levelOf(key) < Level::Feeder)
            key.append(0);
        return tables.arx_pot.edit(tables.arx_pot.firstWhere(
            [&](const MonthArchiveRow& row) { return row.feederKey() == key && row.mec_god == tag; }));
    }

    int rowCount(const KeyChain& key) const { return static_cast<int>(tables.arx_pot.under(key).size()); }
    void setSupply(int month, double energy) { tables.comm_inf.edit(month).wm1 = energy; }

    KeyChain district = addDistrict(tables, {1}, [](District& row) { row.enerp = 110; });
    KeyChain centre = addCentre(tables, district, [](Centre& row) { row.ener_stor = 50; });
    KeyChain feeder = addFeeder(tables, centre, {}, [](Feeder& row) {
        row.enerp = 100, row.ener04 = 60, row.st_bal = 400, row.dl_bal = 3;
        row.p_sum = 200, row.dola04 = 70, row.dola04a = 90, row.dp041 = 0.5;
    });
    KeyChain series = addFeeder(tables, centre, {}, [](Feeder& row) { row.enerp = 30, row.sost = true; });
    KeyChain neighbour = addDistrict(tables);
};

TEST_F(MonthArchive, StoresTheSuppliesAsTheyWereCalculatedWith) {
    context.options.pk_nagr = 1.1;
    archive(district, wholeYear);

    const MonthArchiveRow row = archived(feeder, "13/2025");
    EXPECT_DOUBLE_EQ(row.enerp, 110);
    EXPECT_DOUBLE_EQ(row.enerps, 110);
    EXPECT_DOUBLE_EQ(row.ener04, 66);
    // 90% of the 200 in p_sum, from dola04a; the 70 in dola04 would give 140.
    EXPECT_DOUBLE_EQ(row.p04, 180) << "the calculated share, as the centre's total has it";
    EXPECT_EQ(std::tuple(row.sum_tr, row.sum_lin, row.dwp041), std::tuple(400, 3, 0.5));
    EXPECT_DOUBLE_EQ(archived(series, "13/2025").enerp, 33);
    // The series feeder keeps its corrected supply in enerp but adds nothing to enerps.
    EXPECT_EQ(archived(series, "13/2025").enerps, 0);
    EXPECT_DOUBLE_EQ(archived(centre, "13/2025").ener_stor, 55);
    // Neither 121, which would be the district's 110 corrected once more, nor 143, which would
    // include the 33 of the series feeder.
    EXPECT_EQ(archived(district, "13/2025").enerps, 110);
}

TEST_F(MonthArchive, ReplacesAndDeletesADistrictsMonthAsAWhole) {
    archive(district, 2);
    archive(district, 3);
    archive(neighbour, 3);
    EXPECT_TRUE(user.questions.isEmpty());
    // With one feeder fewer, replacing March has to shrink the archive. Two months of four rows
    // make 8, and cancelling keeps them; after the replacement 4 + 3 = 7 remain, so the old rows
    // are removed and not merely overwritten.
    tables.fider.remove(tables.fider.find(series));

    user.answers = {Answer::Cancel};
    EXPECT_FALSE(archiveMonth(context, district));
    EXPECT_EQ(rowCount(district), 8);
    // The cancel answer is used up by the first call, and this one goes through.
    EXPECT_TRUE(archiveMonth(context, district));
    EXPECT_EQ(rowCount(district), 7);

    deleteMonth(tables, district, " 3/2025");
    EXPECT_EQ(rowCount(district), 4);
    EXPECT_EQ(rowCount(neighbour), 3);
}

TEST_F(MonthArchive, ListsTheMonthsOfTheObjectAndTheYear) {
    for (const int month : {13, 10, 2})
        archive(district, month);
    archive(neighbour, 2);
    archive(neighbour, 5);
    const KeyChain newCentre = addCentre(tables, district);

    // The enterprise merges the months of both districts, and February, archived in both, appears
    // once. The order is that of the calendar, not that of archiving. An object or year without
    // rows gives a list with one empty entry.
    EXPECT_EQ(archivedMonths(tables, {1}, 2025), (QStringList{" 2/2025", " 5/2025", "10/2025", "13/2025"}));
    EXPECT_EQ(archivedMonths(tables, centre, 2025), (QStringList{" 2/2025", "10/2025", "13/2025"}));
    EXPECT_EQ(archivedMonths(tables, newCentre, 2025), QStringList{""});
    EXPECT_EQ(archivedMonths(tables, district, 2024), QStringList{""});
}

TEST_F(MonthArchive, ScalesTheBaseMonthToEarlierOnes) {
    context.options.pk_free = 1;
    archive(district, 2);
    archive(district, 3);
    // These edits go straight into the stored March row, so they have to be made before the other
    // months are derived from it.
    MonthArchiveRow& base = archived(feeder, " 3/2025");
    base.dwp_sum = 28, base.dwp_sum1 = 2.8, base.dwp_sumxx = 31, base.dwp_sumxx1 = 3.1, base.dw_izol = 5;
    base.dp_suml = 10, base.dp_sumx = 31;
    setSupply(2, 2000);
    setSupply(3, 1000);

    deriveEarlierMonths(context, district, 3, 2025);

    // Twice the energy in 28 days instead of 31: load losses × 4·31/28, powers × 2·31/28.
    const MonthArchiveRow february = archived(feeder, " 2/2025");
    EXPECT_EQ(rowCount(district), 12);
    EXPECT_DOUBLE_EQ(february.enerp, 200);
    EXPECT_DOUBLE_EQ(february.enerps, 200);
    // Load losses 28 × 4 × 31 / 28 = 124; the idle losses follow the days, 31 × 28 / 31 = 28; the
    // 5 of dw_izol stays as it is.
    EXPECT_NEAR(february.dwps, 124 + 28 + 5, 1e-9);
    EXPECT_NEAR(february.dwps1, 12.7220, 1e-4); // √(12.4² + 2.8² + 0.5²)
    // Power follows the mean load, 200 × 2 × 31 / 28, and the load loss in power its square, 10 ×
    // (62 / 28)² = 49.0306.
    EXPECT_NEAR(february.p_sum, 442.857, 1e-3);
    EXPECT_NEAR(february.dp_suml, 49.0306, 1e-4);
    EXPECT_NEAR(february.dp_sumx, 28, 1e-9);
    // January has no supply entered, so its rows are derived with zero energy; together with
    // February and March they make the 12 rows counted above.
    EXPECT_EQ(archived(feeder, " 1/2025").enerp, 0);
}

TEST_F(MonthArchive, DerivesNothingFromAnUnusableBase) {
    for (const int month : {1, 3, 13})
        archive(district, month);
    setSupply(4, 1000);
    // An unchanged revision shows that the archive was not written to at all, which comparing a
    // few rows could not.
    const quint64 revision = tables.arx_pot.revision();
    user.statuses.clear();

    deriveEarlierMonths(context, district, 3, 2025); // no supply
    deriveEarlierMonths(context, district, 4, 2025); // not archived
    deriveEarlierMonths(context, district, wholeYear, 2025);

    EXPECT_EQ(user.statuses,
              (QStringList{"Нет информации для расчета", "Нет информации для расчета", "НЕВЕРНЫЙ ПЕРИОД"}));
    EXPECT_EQ(tables.arx_pot.revision(), revision);
}

TEST_F(MonthArchive, AnnualEnergiesSumTwelveMonthsWithoutTheEntryForTheYear) {
    // Twelve entries, from February to the one for the year, but January is missing, so the year
    // must not pass for the twelfth month.
    for (int month = 2; month <= wholeYear; ++month)
        archive(district, month);
    formAnnualEnergies(context, district, 2025);
    EXPECT_TRUE(user.statuses.last().startsWith("В архиве нет данных для всех месяцев"));

    archive(district, 1);
    const KeyChain newFeeder = addFeeder(tables, centre, {}, [](Feeder& row) { row.enerp = 5; });
    user.answers = {Answer::Cancel};
    formAnnualEnergies(context, district, 2025);
    // The sums go into the live tables, so a cancelled question has to leave the entered 100.
    EXPECT_EQ(rowOf(tables.fider, feeder).enerp, 100);

    formAnnualEnergies(context, district, 2025);
    // Twelve times 100; counting the entry for the year as well would give 1300.
    EXPECT_EQ(rowOf(tables.fider, feeder).enerp, 1200);
    EXPECT_EQ(rowOf(tables.fider, feeder).ener04, 720);
    EXPECT_EQ(rowOf(tables.zentr, centre).ener_stor, 600);
    // Added after the months were archived, this feeder has no rows to sum and gets 0 in place of
    // its entered 5.
    EXPECT_EQ(rowOf(tables.fider, newFeeder).enerp, 0);
    EXPECT_EQ(rowOf(tables.fider, neighbour).enerp, 7);
}

/// With the load correction at 1.1 each month archives the entered 100 as 110: a year of them is 1320, which
/// stands for 1200 entered, and so on for the series feeder (30), the subscribers' feeders (50) and the
/// 0.4 kV networks (60).
TEST_F(MonthArchive, AnnualEnergiesAreEnteredFiguresThatTheNextRunCorrectsOnce) {
    context.options.pk_nagr = 1.1;
    for (int month = 1; month <= monthsOfYear; ++month)
        archive(district, month);
    formAnnualEnergies(context, district, 2025);

    // The archived sum is divided by the factor, 12 × 110 / 1.1 = 1200. Left at 1320, it would be
    // corrected again by the next run and reach 1452.
    EXPECT_NEAR(rowOf(tables.fider, feeder).enerp, 1200, 1e-9);
    EXPECT_NEAR(rowOf(tables.fider, series).enerp, 360, 1e-9);
    EXPECT_NEAR(rowOf(tables.zentr, centre).ener_stor, 600, 1e-9);
    EXPECT_NEAR(rowOf(tables.fider, feeder).ener04, 720, 1e-9);

    archive(district, wholeYear);
    EXPECT_NEAR(archived(feeder, "13/2025").enerp, 1320, 1e-9) << "as the twelve months were calculated with";
    EXPECT_NEAR(archived(centre, "13/2025").ener_stor, 660, 1e-9);
}

} // namespace
} // namespace tiz::tiz10
