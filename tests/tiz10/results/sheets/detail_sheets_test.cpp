/*
 * Fills small structures by hand, lets a sheet writer lay them out, and compares whole rows as
 * text joined by bars. The parameter, regulation and section sheets are covered, with figures
 * chosen so that a swapped column, a wrong sign or a missing rounding changes the expected string.
 * Row numbers count from the top of the sheet, so an added heading line shifts the expectations
 * below it. Colours, fonts and number formats are checked separately, because the row text does
 * not carry them.
 */
#include "support/printers.h"
#include "tiz10/results/sheets/parameter_sheet.h"
#include "tiz10/results/sheets/regulation_sheet.h"
#include "tiz10/results/sheets/scheme_sheets.h"
#include "tiz10/results/sheets/sheet_text.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

const ObjectPath line{{1, 1, 1, 1, 1}, {"ПЭС", "РЭС", "ЦП", "Ф", "Л"}};

TEST(ParameterSheet, GivesTheGroupsAndTheStockWithItsSums) {
    NetworkStatistics statistics;
    statistics.overheadLines = {.kolvo = 3, .dlina = 10};
    statistics.feeders[0] = {.kolvo = 3, .dlina = 10, .st = 1000};
    // The group's length includes k_dlina, so the sheet splits 8 into 8 - 3 = 5 and 3, in two
    // different rows.
    statistics.feeders[4] = {.kolvo = 1, .dlina = 8, .k_dlina = 3};
    // Stock under cross-section 0 is neither listed nor summed: the 99 must not turn up in any row
    // below.
    statistics.stock.lines[0][0].dl_lv = 99;
    statistics.stock.lines[70][1] = {.dl_lv = 5, .dl_lvb = 4, .dl_lk = 3, .dl_lkb = 2};
    statistics.stock.lines[35][1] = {.dl_lv = 1, .dl_s = 1};
    statistics.stock.transformers[400][1] = {.sn_tr = 3, .sn_trb = 2, .sn_tro = 1};
    TestFolder place;
    Sheet sheet("Параметры");
    oi_xls(sheet, place.context, pathOf(place.tables, {1}), statistics);

    EXPECT_EQ(rowText(sheet, 3), "Расчетный период: январь 2025 г.");
    EXPECT_EQ(rowText(sheet, 7, "B"), "10| |10|0| |0|5| ");
    EXPECT_EQ(rowText(sheet, 8, "B"), " |0| |0|0| |3|0");
    EXPECT_EQ(rowText(sheet, 12, "B"), " | |333|0|0|0|0|0");
    // Averages per feeder: 10 / 3 is 3.33 in the first column but a whole 3 in the column of the
    // first feeder group.
    EXPECT_EQ(rowText(sheet, 14, "B"), "3.33|0|3|0|0|0|8|0");
    // Cross-sections come out in ascending order although 70 was filled before 35. Each voltage
    // class has three columns, taken from dl_lk, dl_lv and dl_s, so the 10 kV sums are 3, 5 + 1 =
    // 6 and 1.
    EXPECT_THAT(rowTexts(sheet, 30).mid(0, 8),
                ElementsAre("", "      Всего |35|0|0|0|0|1|1|0|0|0",
                            " в т.ч. на балансе ЭСО||0|0|0|0|0|0|0|0|0", "      Всего |70|0|0|0|3|5|0|0|0|0",
                            " в т.ч. на балансе ЭСО||0|0|0|2|4|0|0|0|0", "",
                            "Cумма по всем сечениям||0|0|0|3|6|1|0|0|0",
                            "в т.ч. на балансе энергосистемы||0|0|0|2|4|0|0|0|0"));
    EXPECT_EQ(rowText(sheet, 27), "|Сечение||4-6кВ|||10кВ|||15-20кВ");
    EXPECT_EQ(rowText(sheet, 40, "B"), " Мощность|||6кВ||||10кВ||||20кВ");
    // Four columns per class: number and capacity, then the same for sn_tro. Capacity is the
    // number times the rating, 3 x 400 = 1200. Empty classes stay blank in a rating's own rows but
    // show 0 in the sums.
    EXPECT_THAT(rowTexts(sheet, 42),
                ElementsAre("      Всего |400|||||3|1200|1|400", " в т.ч. на балансе ЭСО||||||2|800", "",
                            "Cумма по всем трансформаторам||0|0|0|0|3|1200|1|400|0|0|0|0",
                            "в т.ч. на балансе энергосистемы||0|0|0|0|2|800|0|0|0|0|0|0", "", dateLine()));
}

TEST(RegulationSheet, ColoursDeviationsBeyondFivePerCent) {
    const RegulationRow substation{.nyzlk = 7,
                                   .name = "Школа",
                                   .kodel = "TM- 400",
                                   .threePositions = true,
                                   .tap = 2,
                                   .recommendedTap = 3,
                                   .drop = {10.5, 1},
                                   .energy = 12.5,
                                   .actual = {{5.004, 5}, 40},
                                   .recommended = {{4, -4}, 10}};
    // A copy that differs only in its kind, so any difference between the first two rows comes
    // from the kind: the line leaves out mark, owner and taps.
    RegulationRow street = substation;
    street.kind = RegulationRow::Kind::Line;
    const RegulationRow feeder{.kind = RegulationRow::Kind::Feeder, .name = "Ф-1", .energy = 20};
    Sheet sheet("Регулирование");
    x_ru(sheet, line, {{10.5, 10}, {10.256, 9.9}, -0.5, 0.125, {street, substation, feeder}});

    // The second voltage of each pair is the first less the drop: 5.004 - 10.5 shows as -5.5 and 5
    // - 1 as 4. Tap 2 of three positions reads 0 and tap 3 reads -5. The total change is -0.5 +
    // 0.125 = -0.375, shown as -0.38.
    EXPECT_THAT(
        rowTexts(sheet, 7),
        ElementsAre("                 Школа|7|||||5|-5.5|5|4|4|-6.5|-4|-5|12.5|40|10",
                    " ТП: Школа|7|TM- 400| ЭСО|0|-5|5|-5.5|5|4|4|-6.5|-4|-5|12.5|40|10",
                    " Всего по фидеру Ф-1||||||||||||||20|0|0",
                    "Напряжение ЦП в максимум нагрузки, кВ фактическое -|||10.5||рекомендуемое -|||10.26",
                    "Напряжение ЦП в минимум нагрузки, кВ фактическое - |||10||рекомендуемое -|||9.9",
                    "Расчетное изменение нагрузочных потерь, тыс.кВтч|||-0.5",
                    "Расчетное изменение потерь ХХ, тыс.кВтч|||0.13",
                    "Общее изменение потерь, тыс.кВтч|||-0.38", "", dateLine()));
    // The colour is decided before rounding: 5.004 is shown as 5 yet counts as beyond the limit,
    // while an exact 5 or -5 stays uncoloured.
    EXPECT_EQ(sheet.style(8, "G").colour, palette::magenta);
    EXPECT_EQ(sheet.style(8, "H").colour, palette::blue);
    EXPECT_EQ(sheet.style(8, "I").colour, std::nullopt);
    EXPECT_EQ(sheet.style(8, "N").colour, std::nullopt);
    EXPECT_TRUE(sheet.style(7, "Q").italic && sheet.style(9, "Q").heavyLineBelow);
    EXPECT_EQ(sheet.style(8, "O").format, "");
}

TEST(SchemeSheets, FeederColumnsMeanOneThingForALineAndAnotherForATransformer) {
    FeederSection overhead = wire(0, 1, 1.5);
    overhead.podkt = true, overhead.s_tran = 70, overhead.i_rab = 0.456;
    FeederSection substation = transformer(1, 2);
    // With both podkt and podkn set, the sheet shows the low-voltage side as switched off; podkt
    // alone, as on the wire above, shows the high-voltage side.
    substation.podkt = substation.podkn = substation.kbal = true;
    substation.n_otv = 4, substation.tip_nagr = LoadKind::LoadFactor, substation.nagr = 0.3,
    substation.tg_tp = 0.6;
    substation.s_tran = 400, substation.k_zapol = 0.5, substation.p_rab = 80, substation.q_rab = 60,
    substation.i_rab = 5.5;
    substation.dp = 3, substation.dpx = 1, substation.dw = 900, substation.dwx = 700;
    FeederSection withoutGraph = substation;
    withoutGraph.k_zapol = 0, withoutGraph.tip_nagr = LoadKind::Proportional;
    Sheet sheet("Участки");
    writeFeederSections(sheet, line, VoltageClass::Kv10, {overhead, substation, withoutGraph});

    EXPECT_EQ(rowText(sheet, 7, "B", "K"), "0|1|AC- 70|   ЭСО|Откл.ВН|1.5| |0.456| | ");
    EXPECT_EQ(rowText(sheet, 7, "Z", "Z"), "  32 ( 0.46)");
    // Load losses are the total less the no-load part: 3 - 1 = 2 for power and 900 - 700 = 200 for
    // energy. Tap 4 appears as -2.5 in the column that holds the length of a line.
    EXPECT_EQ(rowText(sheet, 8, "E"),
              "Абонент|Откл.НН|-2.5|0.3|0.5|Общий|0.6|80|60|0|0|2|0|1|0|200|0|700|0|900|0|138|0");
    // A proportional load leaves the load factor blank rather than 0.
    EXPECT_EQ(rowText(sheet, 9, "G", "I"), "-2.5||0");
    EXPECT_TRUE(sheet.style(8, "H").bold && sheet.style(8, "AA").italic && !sheet.style(7, "AA").italic);
    EXPECT_EQ(rowText(sheet, 11), dateLine());
}

TEST(SchemeSheets, TheTotalOfALineSectionLeavesOutTheNeutral) {
    LineSection section = span(0, 1, 40);
    section.name = "дом 1", section.dpo = 100;
    section.p_raba = 1, section.p_rabb = 2, section.p_rabc = 3, section.p_rab0 = 0.5;
    section.u_raba = 230, section.u_rabb = 200, section.u_rab0 = 1.5, section.i_raba = 4.345;
    section.dw_a = 0.26, section.dw_b = 0.26, section.dw_0 = 0.26;
    Sheet sheet("Участки");
    writeLineSections(sheet, line, {section});

    EXPECT_EQ(rowText(sheet, 2), " ПЭС\n РЭС\n ЦП\n Ф\n Линия Л");
    // The total adds the phases alone: 1 + 2 + 3 = 6 without the neutral's 0.5, and 0.26 + 0.26 =
    // 0.52, shown as 0.5. The start node stands in the row of phase A and the end node in that of
    // phase B. Phase C has no voltage, so its deviation is 0 instead of a full drop.
    EXPECT_THAT(rowTexts(sheet, 7),
                ElementsAre("|Всего|||40|||6|0|||0|0.5|100",
                            " дом 1| \"A\"|0| AC- 35||1|4.35|1|0|230|-3.5|0|0.3",
                            "| \"B\"|1|||1|0|2|0|200|10|0|0.3", "| \"C\"||||1|0|3|0|0|0|0|0",
                            "| \"0\"|| AC- 35||||0.5|0|1.5||0|0.26", "", dateLine()));
}

} // namespace
} // namespace tiz::tiz10
