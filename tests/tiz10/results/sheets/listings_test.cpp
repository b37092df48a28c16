/*
 * Runs the listing writers over one small district and compares the printed rows, above all the
 * totals at feeder, centre and district level. The fixture's variant feeder is the main subject:
 * depending on the listing, its figures enter the totals above it, stay out of them, or do so only
 * for energy. A test may add feeders or change stored rows first, then calls one writer and reads
 * the sheet from a fixed row or backwards from its last row. Changing the fixture's figures
 * therefore changes the expected rows of several tests at once.
 */
#include "support/printers.h"
#include "tiz10/results/sheets/listings/equipment_sheets.h"
#include "tiz10/results/sheets/listings/section_loss_sheets.h"
#include "tiz10/results/sheets/low_voltage_sheets.h"
#include "tiz10/results/sheets/sheet_parts.h"
#include "tiz10/results/sheets/sheet_text.h"
#include "tiz10/results/sheets/structure_sheets.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

enum Owner { Utility, Subscriber };

/// As a calculation leaves it: 1000 kWh and 500 kvarh passed, 30 kWh lost, 10 of them regardless of the load.
FeederSection calculated(FeederSection section, double size, Owner owner = Utility) {
    // Sections share one name, so rows in the expectations differ by owner, mark and size alone.
    // The size is a cross-section for a wire and a rating for a transformer.
    section.name = "У";
    section.s_tran = size;
    section.kbal = owner == Subscriber;
    section.i_rab = 0.456, section.wp_tek = 1000, section.wq_tek = 500, section.dw = 30, section.dwx = 10;
    return section;
}

/// A 10 kV centre with an ordinary feeder "А" and a variant "Б", each with a subscriber's element of every
/// kind.
struct Listings : testing::Test, TestFolder {
    Listings() {
        // It carries calculated losses like the others, so a listing that skipped switched-off
        // transformers would show lower totals.
        FeederSection switchedOff = calculated(transformer(1, 3, "TM- 100"), 100);
        switchedOff.podkt = true;
        const KeyChain ordinary =
            addFeeder(tables, centre,
                      {calculated(wire(0, 1, 1), 70), calculated(wire(1, 2, 0.5, "AC- 35"), 35, Subscriber),
                       switchedOff, calculated(transformer(2, 4), 400)},
                      [](Feeder& feeder) { feeder.name = "А", feeder.ss_gol = 70; });
        const KeyChain variant = addFeeder(
            tables, centre, {calculated(wire(0, 1, 2), 70), calculated(transformer(1, 2), 400, Subscriber)},
            [](Feeder& feeder) { feeder.name = "Б", feeder.v_fid = feeder.sost = true; });
        // Lengths 1 and 3 with cross-sections 35 and 95 give a weighted mean of exactly 80, apart
        // from the plain mean of 65.
        addLineGroup(ordinary, 1, 35);
        addLineGroup(ordinary, 3, 95);
        addLineGroup(variant, 0, 16);
    }

    /// Two lines that take 100 thousand kWh; a subscriber's when they have no length.
    void addLineGroup(const KeyChain& feeder, double km, double crossSection) {
        addLine(tables, feeder, {}, [=](Line04& line) {
            line.nazv = "Л", line.kol_vo = 2, line.dlina = km, line.f_faz = crossSection;
            // The losses follow the length, so a group of no length has energy but no losses.
            line.w_ras = 100, line.dw = km * 2, line.dw3 = km, line.d_uf = 5, line.d_u04 = 7;
        });
    }

    // The district must stay declared before the centre, whose initialiser uses its key. Both are
    // ready before the constructor body adds feeders.
    const ObjectPath district =
        pathOf(tables, addDistrict(tables, {1}, [](District& row) { row.name = "РЭС"; }));
    const KeyChain centre =
        addCentre(tables, district.key, [](Centre& row) { row.name = "ЦП", row.ras_per = "март"; });
    Sheet sheet{"Лист"};
};

TEST_F(Listings, LineLossesCountAVariantsEnergyButNotItsLength) {
    potl6(sheet, context, district, class10);
    // The centre's energy is 2000 + 1000 = 3000, with the variant, but its length stays at 1 + 0.5
    // = 1.5 km, although the variant's own total shows 2 km. Load losses are 30 - 10 = 20 per
    // section. Feeder "Б" has no subscriber's line here, so no split by owner follows its total.
    EXPECT_THAT(
        rowTexts(sheet, 7),
        ElementsAre(
            "| ЦП|Расчетный период: март", "|  Фидер А", "1|   У|   ЭСО| AC- 70|0.46|1|1000|500|20|10|30",
            "2|   У| Абонент| AC- 35|0.46|0.5|1000|500|20|10|30", "2| Всего по А||||1.5|2000|1000|40|20|60",
            "1| В том числе ЭСО||||1|1000|500|20|10|30", "1| В том числе абонента||||0.5|1000|500|20|10|30",
            "|  Фидер Б||| Вариант фидера", "1|   У|   ЭСО| AC- 70|0.46|2|1000|500|20|10|30",
            "1| Всего по Б||||2|1000|500|20|10|30", "3| Всего по ЦП|||3|1.5|3000|1500|60|30|90",
            "2| В том числе ЭСО|||2|1|2000|1000|40|20|60",
            "1| В том числе абонента|||1|0.5|1000|500|20|10|30", "",
            "3| Всего по РЭС|||3|1.5|3000|1500|60|30|90", "2| В том числе ЭСО|||2|1|2000|1000|40|20|60",
            "1| В том числе абонента|||1|0.5|1000|500|20|10|30",
            "Суммы длин линий рассчитаны без учета вариантов фидеров", dateLine()));
    // The rows here are the centre with its period (7), the subscriber's line (10), its share in
    // feeder "А" (13), the variant's total (16), the centre's total (17) and the subscriber's
    // share in the centre (19).
    EXPECT_EQ(sheet.style(7, "K").fill, fills::lightGreen);
    EXPECT_EQ(sheet.style(10, "F").fill, fills::cyan);
    EXPECT_EQ(sheet.style(16, "K").fill, fills::lavender);
    EXPECT_EQ(sheet.style(17, "K").fill, std::nullopt);
    EXPECT_EQ(sheet.style(13, "K").colour, palette::blue);
    EXPECT_EQ(sheet.style(19, "K").colour, palette::magenta);
    EXPECT_EQ(sheet.style(9, "F").format, "0.00");
    EXPECT_EQ(sheet.style(9, "G").format, ""); // energies are shown as they are
}

TEST_F(Listings, SubstationLossesCountAVariantInFull) {
    pott6(sheet, context, district, class10);
    // Two transformers of feeder "А", the switched-off one included, and one of the variant make
    // 3, with 3 x 1000 kWh passed. The no-load part stands before the load part here, the reverse
    // of the line listing.
    EXPECT_THAT(rowTexts(sheet, sheet.lastRow() - 3),
                ElementsAre("3| Всего по РЭС||3|3000|1500|30|60|90",
                            "2| В том числе ЭСО||2|2000|1000|20|40|60",
                            "1| В том числе абонента||1|1000|500|10|20|30", dateLine()));
}

TEST_F(Listings, RatingsLeaveAVariantOutOfEveryTotalAboveIt) {
    ptr6(sheet, context, district, class10);
    EXPECT_EQ(rowText(sheet, 4, "D"), " Суммарная|100|400");
    // The variant's 400 appears in its own total only; centre and district stay at 100 + 400 =
    // 500. With the variant left out, the centre has no subscriber's transformer and prints no
    // split, while the district prints one even with zeros.
    EXPECT_THAT(rowTexts(sheet, 8),
                ElementsAre("|  Фидер А", "1|   У|   ЭСО|100|TM- 100", "2|   У|   ЭСО|400||TM- 400",
                            "2| Всего по А||500|100|400", "1| (Из них отключенных)||100|100|0",
                            "|  Фидер Б|| Вариант фидера", "1|   У| Абонент|400||TM- 400",
                            "1| Всего по Б||400|0|400", "0| В том числе ЭСО||0|0|0",
                            "1| В том числе абонента||400|0|400", "2| Всего по ЦП||500|100|400",
                            "1| (Из них отключенных)||100|100|0", "", "2| Всего по РЭС||500|100|400",
                            "2| В том числе ЭСО||500|100|400", "1| (Из них отключенных)||100|100|0",
                            "0| В том числе абонента||0|0|0",
                            "Суммы мощностей тр-ров рассчитаны без учета вариантов фидеров", dateLine()));
    EXPECT_EQ(sheet.style(9, "E").fill, fills::grey(225));
}

TEST_F(Listings, EveryMarkHasAColumnOfItsOwn) {
    std::vector<FeederSection> lines{
        calculated(wire(0, 1, 4), 71)}; // a known mark with another cross-section
    // Lengths equal to the number in the mark make a shifted column visible at once.
    for (int i = 1; i <= 53; ++i)
        lines.push_back(calculated(wire(i, i + 1, i, QString("М-%1").arg(i)), 100 + i));
    addFeeder(tables, centre, lines);
    plin6(sheet, context, district, class10);

    const int total = sheet.lastRow() - 4;
    EXPECT_EQ(rowText(sheet, 4, "E", "I"), " Cуммарная| AC- 35| AC- 70| AC- 70| М-1");
    // The sum is 1 + 2 + ... + 53 = 1431, plus 4, 1 and 0.5, without the variant's 2 km. Both
    // wires marked AC- 70 add up in the first column of that mark, 1 + 4 = 5, and the second one
    // shows 0.
    EXPECT_EQ(rowText(sheet, total, "B", "I"), " Всего по РЭС|||1436.5|0.5|5|0|1");
    // Mark 1 stands in column I, the ninth, so mark 51 falls in the 59th, BG. The columns must run
    // on past Z and AZ.
    EXPECT_EQ(rowText(sheet, 4, "BG"), " М-51| М-52| М-53");
    EXPECT_EQ(rowText(sheet, total, "BG"), "51|52|53");
}

TEST_F(Listings, ACentreOnTheBorderOfAClassGivesColumnsButNoRows) {
    rowOf(tables.zentr, centre).unom = 12;
    // Takes the writer as a parameter and gives each call a fresh sheet, so rows of one listing
    // cannot pass for those of another.
    const auto written = [&](auto write, const CentreClass& voltage, int firstRow) {
        Sheet fresh("Лист");
        write(fresh, context, district, voltage);
        return rowTexts(fresh, firstRow);
    };
    EXPECT_THAT(written(potl6, class10, 3),
                ElementsAre(" Нет линий этого класса напряжения", "", dateLine()));
    EXPECT_THAT(written(pott6, class20, 3), ElementsAre(" Нет ТП этого класса напряжения", dateLine()));
    EXPECT_THAT(written(ptr6, class6, 3), ElementsAre(" Нет ТП этого класса напряжения", "", dateLine()));
    // The three zeros are the sum and the columns of the two marks in the district: the marks were
    // collected although no section is listed.
    EXPECT_EQ(written(plin6, class20, 7).first(), "| Всего по РЭС|||0|0|0");
}

TEST_F(Listings, LowVoltageStructureWeighsTheCrossSectionByLength) {
    pl04(sheet, context, district);
    // The mean cross-section is (35 x 1 + 95 x 3) / 4 = 80. The variant's lines have no length to
    // weigh by, so its mean stays blank. Its two lines are also missing from the centre's count of
    // 4.
    EXPECT_THAT(rowTexts(sheet, 10).mid(0, 6),
                ElementsAre("2| Л|   ЭСО|2|3|  ВЛ|95|0|0|380", "| Всего по А||4|4||80|0|0",
                            "|  Фидер Б| Вариант фидера", "1| Л| Абонент|2|0|  ВЛ|16|0|0|380",
                            "| Всего по Б||2|0|||0|0", "| Всего по ЦП||4|4||80|0|0"));
}

TEST_F(Listings, LowVoltageLossesOfACentreHaveNoDistrictTotal) {
    xpot04(sheet, context, pathOf(tables, centre));
    // Energy includes the variant, 200 + 100 = 300, while lengths and line counts do not. The
    // centre's percentages are formed anew from the sums, 8 / 300 = 2.67, not added up from the
    // feeders. The last column is the difference 5 - 7 = -2.
    EXPECT_THAT(rowTexts(sheet, 12),
                ElementsAre(" Л|Возд-380|   ЭСО|2|3|0|0|95|0|0.5|0.5|0.6|100|0|6|3|3|6|3|3|5|7|-2",
                            " Всего по А|||4|4|0|0||||||200||8|4|4|4|2|2", "  Фидер Б| Вариант фидера",
                            " Л|Возд-380| Абонент|2|0|0|0|16|0|0.5|0.5|0.6|100|0|0|0|0|0|0|0|5|7|-2",
                            " Всего по Б|||2|0|0|0||||||100||0|0|0|0|0|0",
                            " В т.ч. на балансе абонента |||2|||||||||100",
                            " Всего по ЦП|||4|4|0|0||||||300||8|4|4|2.67|1.33|1.33",
                            "Суммы длин линий рассчитаны без учета вариантов фидеров", dateLine()));
    EXPECT_EQ(sheet.style(17, "W").fill, fills::lavender);
}

TEST_F(Listings, StructureTreeIsInMegavoltAmperesAndCorrectsTheLoadOnce) {
    context.options.pk_nagr = 1.1;
    for (const RowId id : tables.fider.ids()) {
        Feeder& feeder = tables.fider.edit(id);
        feeder.enerp = 200, feeder.podkl = 2.5, feeder.dl_bal = 1, feeder.kol_trb = 2, feeder.st_bal = 500;
    }
    strucxls(sheet, context, pathOf(tables, {1}));
    // The supply of 200 becomes 220 by the factor 1.1; applied twice it would be 242. The lines'
    // own 100 is not corrected. Capacity turns from 500 into 0.5, and the variant shows its supply
    // but neither lengths nor transformers.
    EXPECT_THAT(rowTexts(sheet, sheet.lastRow() - 7),
                ElementsAre(" РЭС", "    ЦП", "| А| Отключен 2.5 дней|1|2|0.5|220", "|| Л|1|||100",
                            "|| Л|3|||100", "| Б| Вариант фидера||||220", "|| Л|0|||100", dateLine()));
}

TEST_F(Listings, FeederLengthsAreSplitIntoBands) {
    Feeder& feeder = rowOf(tables.fider, childOf(centre, 1));
    feeder.tip_fid = FeederKind::Mixed;
    feeder.dl_sum = 10, feeder.dl_k = 3, feeder.dl_35 = 1, feeder.dl_ct = 1.5, feeder.dl_90 = 2,
    feeder.dl_35k = 0.1, feeder.dl_90k = 2.9;
    xfid(sheet, context, pathOf(tables, centre));
    // The 10 km split into 7 and 3 of cable. What the outer bands leave goes to the middle one: 7
    // - 1 - 2 = 4 and 3 - 0.1 - 2.9 = 0. dl_ct is taken out of the lowest band, 1 - 1.5 = -0.5,
    // and the negative result is shown as it is.
    EXPECT_EQ(rowText(sheet, 8, "H", "R"), " КВЛ|70|7|3|-0.5|0.1|4|0|2|2.9|1.5");
    EXPECT_EQ(rowText(sheet, 9, "C", "C"), QString(" 1  %1   1    2").arg(district.key.last()));
    EXPECT_EQ(rowText(sheet, 10), dateLine());
    EXPECT_EQ(sheet.style(8, "S").format, ""); // stored figures are shown as they are
}

} // namespace
} // namespace tiz::tiz10
