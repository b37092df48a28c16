/*
 * Checks the full, short and power forms of the loss report, which xpot, xpots and xpotp write
 * from the same LossSummary. Tests start from one feeder row of round figures, change the fields
 * that matter and read the sheet back as text. The full form spends three sheet rows on a report
 * row, the other two forms one, which is why the row numbers differ so much between tests.
 * Division by zero, capped percentages and the marks for failed calculations are covered by
 * changing single fields.
 */
#include "tiz10/results/sheets/loss_sheets.h"

#include "support/printers.h"
#include "tiz10/results/sheets/sheet_text.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

/// Round figures, whose percentages and bounds can be checked by eye.
LossReportRow lossRow(const QString& name, int kod) {
    LossReportRow row;
    row.name = name;
    row.kod = kod;
    row.enerp = 1000, row.ener04 = 500, row.ener_stor = 200, row.w_stor = 50;
    row.dwp_suml = 10, row.dwp_sumt = 20, row.dwp_sum = 30, row.dwp_sumxx = 15, row.dw_izol = 5,
    row.dwps = 50;
    // The bounds 3 and 4 (dwp041 below) are chosen so that their root of squares, 5, is a whole
    // number and differs from their sum, 7.
    row.dwp_suml1 = 1, row.dwp_sumt1 = 2, row.dwp_sum1 = 2.5, row.dwp_sumxx1 = 1.5, row.dwps1 = 3;
    row.dwp04 = 25, row.dwp041 = 4;
    row.p_sum = 400, row.p04 = 200, row.dp_suml = 4, row.dp_sumt = 6, row.dp_sumx = 2, row.dp04 = 8;
    row.sum_tr = 630, row.sum_lin = 12.345;
    return row;
}

struct LossSheets : testing::Test, TestFolder {
    LossSheets() { context.options.pcenergo = "АО Сети"; }

    LossSummary summary{.object = {{1, 1}, {"ПЭС", "РЭС"}},
                        .pname_mec = "апрель 2025 г.",
                        .kol_day = 30,
                        .rows = {lossRow("Ф-1", ReportRowKind::Feeder)},
                        .ss_enerp = 12.35,
                        .ss_wstor = 50};
    Sheet sheet{"Потери"};
};

TEST_F(LossSheets, FullFormGivesTheBoundsOfEveryLoss) {
    context.options.pvel = false;
    summary.rows.push_back({}); // neither a supply nor a voltage
    xpot(sheet, context, summary);

    EXPECT_EQ(rowText(sheet, 1), "Потери электроэнергии в сетях 6-20 кВ  ПЭС\n РЭС АО Сети");
    EXPECT_EQ(rowText(sheet, 4, "L", "L"), "  Потери электроэнергии, % отпуска в сеть");
    // Lower bound, value and upper bound stand one below the other: 10 - 1 = 9, 10, 11. The bounds
    // of independent parts combine as a root of squares, so the full loss of 75 ranges from 70 to
    // 80. Percentages refer to the supply of 1000, except the low-voltage loss, 25 / 500 = 5. The
    // row without supply or voltage prints nothing.
    EXPECT_THAT(rowTexts(sheet, 10),
                ElementsAre("|200||9|18|27.5|13.5|4.5|47|21|70|2.75|1.8|4.7|4.2|7|900",
                            " Ф-1|1000|500|10|20|30|15|5|50|25|75|3|2|5|5|7.5|3000|0.5",
                            "|1200|50|11|22|32.5|16.5|5.5|53|29|80|3.25|2.2|5.3|5.8|8|1650",
                            "Отпуск в последовательные фидеры, тыс.кВтч||12.4", dateLine(), "",
                            "Исполнитель: ________________ /|_______________/",
                            "                     Фамилия.И.О.|      подпись"));
    EXPECT_TRUE(sheet.style(11, "B").bold && !sheet.style(11, "A").bold && sheet.style(12, "R").lineBelow);
}

TEST_F(LossSheets, FullFormMarksSeriesFeedersFailuresAndOtherPeriods) {
    // The columns that depend on the number of days must show 0 here instead of dividing by zero.
    summary.kol_day = 0;
    summary.rows = {lossRow("Ф-1", ReportRowKind::Feeder), lossRow("ЦП 1", ReportRowKind::Centre),
                    lossRow("ЦП 2", ReportRowKind::Centre)};
    summary.rows[0].sost = true;
    // A bound far wider than the loss of 25 itself: the lower percentage has to stop at 0 and the
    // upper one at 100.
    summary.rows[0].dwp041 = 600;
    summary.rows[0].kod_ur = summary.rows[1].kod_ur = ResultCode::Failed;
    summary.rows[1].ras_per = "март 2025 г.";
    // The same period as the report's own, so this centre gets no note, unlike the one before it.
    summary.rows[2].ras_per = summary.pname_mec;
    xpot(sheet, context, summary);

    EXPECT_EQ(rowText(sheet, 10, "A", "A"), " Последовательный");
    EXPECT_EQ(sheet.style(11, "B").colour, palette::cyan);
    EXPECT_EQ(rowText(sheet, 12, "A", "A"), "Ошибка расчета");
    EXPECT_EQ(rowText(sheet, 10, "O", "P") + " " + rowText(sheet, 12, "O", "P"), "0|0 100|100");
    EXPECT_EQ(rowText(sheet, 11, "Q", "R"), "0|0");
    // The first centre failed as well, but this cell gives its differing period and not the error
    // text.
    EXPECT_EQ(rowText(sheet, 15, "A", "A"), "  Расчетный период: март 2025 г.");
    EXPECT_EQ(sheet.style(15, "A").fill, (Rgb{200, 250, 200}));
    EXPECT_EQ(sheet.style(15, "B").fill, (Rgb{220, 250, 250}));
    EXPECT_EQ(rowText(sheet, 18, "A", "A"), "");
}

TEST_F(LossSheets, ShortFormShowsWhatFeedersAndTotalsCouldSave) {
    LossReportRow& feeder = summary.rows[0];
    feeder.tok_real = 1.25, feeder.garp = 1.6, feeder.xx_real = 1, feeder.garxx = 9, feeder.d_u = 10.5;
    LossReportRow centre = lossRow("Всего по ЦП", ReportRowKind::Centre);
    // Without low-voltage energy there is nothing to refer the percentages to; the row shows
    // zeros.
    centre.tok_real = 1.6, centre.ener04 = 0;
    summary.rows.insert(summary.rows.end(), {centre, lossRow("Всего по 10 кВ", ReportRowKind::Class10)});
    xpots(sheet, context, summary);

    // Percentages refer to the low-voltage energy here: 30 / 500 = 6 and 75 / 500 = 15. A feeder's
    // tok_real of 1.25 appears as 25 and its garp as it is, while the centre's tok_real goes to
    // the column of garp. A blank row sets off the total of a voltage class.
    EXPECT_THAT(rowTexts(sheet, 9),
                ElementsAre(" Ф-1|1000|50|500|10|20|15|5|50|25|75|6|4|10|5|15|630|12.35|25||1.6||10.5",
                            " Всего по ЦП|1000|50|0|10|20|15|5|50|25|75|0|0|0|0|0|630|12.35|||1.6", "",
                            " Всего по 10 кВ|1000|50|500|10|20|15|5|50|25|75|6|4|10|5|15|630|12.35",
                            "Отпуск в последовательные фидеры, тыс.кВтч|||12.4",
                            "Транзит по сети 6-20 кВ, тыс.кВтч|||50", "", dateLine()));
    EXPECT_EQ(sheet.style(9, "W").colour, palette::magenta);
    EXPECT_EQ(sheet.style(12, "W").fill, (Rgb{230, 230, 230}));
    EXPECT_TRUE(sheet.style(12, "A").bold && !sheet.style(10, "A").bold);
}

TEST_F(LossSheets, PowerLossesReferToTheLoad) {
    summary.rows.push_back(summary.rows[0]);
    summary.rows[1].kod_ur = ResultCode::FaultyData;
    summary.rows[1].p04 = 4;
    xpotp(sheet, context, summary);

    EXPECT_EQ(rowText(sheet, 6, "A", "A"), "       Фидер, ЦП");
    // The full loss is 4 + 6 + 2 + 8 = 20, or 5 % of 400. In the second row 8 / 4 would be 200 %,
    // so the figure is capped at 100, and the error text takes the place of the line loss.
    EXPECT_THAT(rowTexts(sheet, 10),
                ElementsAre(" Ф-1|400|200|4|6|2|12|8|20|3|4|5|630|12.35",
                            " Ф-1|400|4|Ошибка расчета|6|2|12|8|20|3|100|5|630|12.35", "", dateLine()));
}

TEST_F(LossSheets, WithoutRowsEachFormSaysSo) {
    summary.rows.clear();
    for (const auto write : {xpot, xpots, xpotp}) {
        Sheet empty("Потери");
        write(empty, context, summary);
        // The message is the sheet's last row: no date line follows it.
        EXPECT_THAT(rowTexts(empty, 3), ElementsAre(" Нет информации для печати"));
    }
}

} // namespace
} // namespace tiz::tiz10
