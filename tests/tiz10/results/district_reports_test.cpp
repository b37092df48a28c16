/*
 * Runs the loss calculations over a small district and compares the messages, previews and table
 * rows they leave with figures worked out by hand. A test fills the tables, calls a calculation or
 * preview with the shared context, then reads the outcome back from the same tables and from user,
 * which collects previews and status texts. The later groups inherit the district with one centre
 * that the first one sets up. Rows are changed in place, so the loops set their inputs anew on
 * every pass.
 */
#include "support/printers.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/scheme/feeder_check.h"
#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/results/batch_runs.h"
#include "tiz10/results/feeder_analysis.h"
#include "tiz10/results/line_summaries.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

// The tables belong to the TestFolder base, which is built before these members. The district has
// to be declared ahead of the centre, because its key is an argument of the call that adds the
// centre.
struct DistrictReports : testing::Test, TestFolder {
    KeyChain district = addDistrict(tables);
    KeyChain centre = addCentre(tables, district);
};

TEST_F(DistrictReports, WithoutAnyCentreTheLastResultsAreNotThoseOfAnEarlierReport) {
    addFeeder(tables, centre);
    previewDistrictLosses(context, district);
    ASSERT_EQ(user.previews.size(), 1u);
    const int earlierReport = tables.poten.count();

    // The rows of the first report are still stored here, so the second preview could take them
    // for its own results. An unchanged row count in poten shows that it neither added to them nor
    // cleared them.
    tables.zentr.remove(tables.zentr.find(centre));
    previewDistrictLosses(context, district);
    EXPECT_EQ(user.previews.size(), 1u);
    EXPECT_EQ(user.statuses.last(), "Нет информации для печати");
    EXPECT_EQ(tables.poten.count(), earlierReport);
}

/// Each run over many centres checks every centre as its form does; what the form refuses, the run leaves
/// out.
TEST_F(DistrictReports, BatchRunsLeaveOutACentreThatItsFormRefuses) {
    using testing::Contains;
    // Messages with four asterisks go with a centre that is not calculated, those with two with
    // one that is. The last case leaves k_zapol alone, so its k_min of 0.7 is compared with the
    // 0.5 the centre already has. Only the listed messages are looked for; further lines in the
    // log do not fail a case.
    const struct {
        Adjust<Centre> spoil;
        QStringList messages;
        bool calculated;
    } cases[]{
        {[](Centre& c) { c.k_zapol = -7, c.tg_zp = 1308; },
         {"**** Коэффициент заполнения не может быть равен 0 или больше 1 (-7). ЦП не рассчитан"},
         false},
        {[](Centre& c) { c.tip_graph = GraphMode::FormFactor, c.k_zapol = 0.9; },
         {"**** Коэффициент формы не может быть меньше 1 (0.9). ЦП не рассчитан"},
         false},
        {[](Centre& c) { c.ener_stor = -10; },
         {"**** Задано отрицательное значение: отпуск в абонентские фидеры = -10. ЦП не рассчитан"},
         false},
        {[](Centre& c) { c.tg_zp = 1.6, c.k_min = 0.7; },
         {"** Тангенс \"Фи\" в ЦП превышает 1.5 (1.6)",
          "** Коэффициент минимума нагрузки (0.7) больше коэффициента заполнения графика (0.5)"},
         true},
    };
    // The first two runs reach the spoilt centre through its district or enterprise and ignore the
    // key; the third calculates that centre alone.
    const std::vector<std::function<void(const KeyChain&)>> runs{
        [&](const KeyChain&) { calculateDistrict(context, district, CentreReport::None); },
        [&](const KeyChain&) { calculateEnterprise(context, {1}); },
        [&](const KeyChain& spoilt) {
            calculateAndReportCentre(context, spoilt, customPeriod({1, 1, 2025, 10, 1}, 2025));
        },
    };
    const KeyChain spoilt = addCentre(tables, district);
    for (const KeyChain& key : {centre, spoilt}) {
        const KeyChain feeder =
            addFeeder(tables, key, {wire(0, 1), transformer(1, 2)}, [](Feeder& row) { row.enerp = 100; });
        checkFeederScheme(context, feeder);
    }
    const Centre pristine = rowOf(tables.zentr, spoilt);
    for (const auto& [spoil, messages, calculated] : cases) {
        for (const auto& run : runs) {
            SCOPED_TRACE(messages.first().toStdString());
            // The assignment restores the whole centre from the copy and yields the same row for
            // spoil to change. Without it the form factor mode and the 0.9 of the second case
            // would still be set in the fourth, which has to be calculated.
            Centre& row = rowOf(tables.zentr, spoilt) = pristine;
            spoil(row);
            // The restored copy does not cover the feeder, so the losses of an earlier pass are
            // wiped here as well. A positive dwps after the run can then only come from that run.
            row.dwps = rowOf(tables.fider, childOf(spoilt, 1)).dwps = -1; // until calculated
            run(spoilt);

            QStringList log;
            for (const MessageLine& line : tables.err_inf)
                log << line.texts;
            EXPECT_THAT(log, Contains(HasText("ЦП 2")));
            for (const QString& message : messages)
                EXPECT_THAT(log, Contains(message));
            EXPECT_EQ(rowOf(tables.zentr, spoilt).dwps > 0, calculated);
            EXPECT_EQ(rowOf(tables.fider, childOf(spoilt, 1)).dwps > 0, calculated);
        }
    }
}

/// The figures that a calculation gives an object, without its supplies, which are inputs too.
std::vector<double> lossesOf(const LossResults& row) {
    // The fixed order lets the figures of a centre be compared with those of a report row element
    // by element.
    return {row.dwp_sumt, row.dwp_suml, row.dwp_sum, row.dwp_sumxx, row.dw_izol, row.dwps,    row.dwps1,
            row.dwp04,    row.w_stor,   row.p_sum,   row.dp_sumt,   row.dp_suml, row.dp_sumx, row.dp04};
}

/// Every total of a run is the sum of what that run calculated: a centre that it leaves out keeps nothing of
/// its earlier calculation, nor do its feeders, their sections and their 0.4 kV lines. They keep their
/// entered supplies, as a feeder that is not calculated does.
TEST_F(DistrictReports, ACentreLeftOutKeepsNoFiguresOfItsEarlierRun) {
    using testing::Each;
    const KeyChain spoilt = addCentre(tables, district);
    for (const KeyChain& key : {centre, spoilt}) {
        const KeyChain feeder = addFeeder(tables, key, {wire(0, 1), transformer(1, 2)}, [](Feeder& row) {
            row.enerp = 100, row.ener04 = 60, row.ras_doli = LowVoltageSupply::GivenEnergy;
        });
        checkFeederScheme(context, feeder);
        addLine(tables, feeder, {}, [](Line04& line) { line.nyzlk = 2, line.kol_vo = 2, line.dlina = 0.5; });
    }
    const KeyChain feeder = childOf(spoilt, 1);
    const KeyChain line = childOf(feeder, 1);
    const std::vector<std::function<void()>> runs{
        [&] { calculateDistrict(context, district, CentreReport::None); },
        [&] { calculateEnterprise(context, {1}); },
        [&] {
            calculateAndReportCentre(context, spoilt, customPeriod({1, 1, 2025, 10, 1}, 2025));
        },
    };
    for (const auto& run : runs) {
        // The previous pass left -7 here, so the centre first gets a valid value and is
        // calculated. The assertions make sure that there are figures to lose; otherwise the zeros
        // below would prove nothing.
        rowOf(tables.zentr, spoilt).k_zapol = 0.5;
        calculateDistrict(context, district, CentreReport::None);
        ASSERT_GT(rowOf(tables.zentr, spoilt).dwps, 0);
        ASSERT_GT(rowOf(tables.fid04, line).dw, 0);

        rowOf(tables.zentr, spoilt).k_zapol = -7;
        run();
        const Centre& leftOut = rowOf(tables.zentr, spoilt);
        EXPECT_THAT(lossesOf(leftOut), Each(0));
        EXPECT_EQ(leftOut.kod_ur, ResultCode::Failed);
        EXPECT_EQ(leftOut.enerp, 100);
        const Feeder& itsFeeder = rowOf(tables.fider, feeder);
        EXPECT_THAT(lossesOf(itsFeeder), Each(0));
        EXPECT_EQ(itsFeeder.kod_ur, ResultCode::Failed);
        EXPECT_EQ(std::pair(itsFeeder.enerp, itsFeeder.ener04), std::pair(100.0, 60.0));
        for (const FeederSection& section : tables.uch_fid.rows(tables.uch_fid.under(feeder)))
            EXPECT_EQ(section.dw + section.dwx + section.p_rab + section.u_rab, 0);
        const Line04& itsLine = rowOf(tables.fid04, line);
        EXPECT_EQ(itsLine.w_ras + itsLine.dw + itsLine.dw1 + itsLine.i_s, 0);

        // Only this centre contributes losses, so each grand total must equal its figures exactly.
        // The supplies of both centres are summed, 100 + 100 = 200. The third run calculates the
        // spoilt centre alone, so after it these figures date from the district run at the top of
        // the loop.
        const Centre& counted = rowOf(tables.zentr, centre);
        for (const LossSummary& summary : {ras_res(context, district), ras_pes(context, {1}).value()}) {
            const LossReportRow& total = summary.rows.back();
            EXPECT_EQ(lossesOf(total), lossesOf(counted)) << qPrintable(total.name);
            EXPECT_EQ(total.enerp, 200) << qPrintable(total.name);
        }
    }
}

struct FeederAnalysis : DistrictReports {
    /// For each list that holds the district's only feeder: its number and what follows the feeder's name.
    QStringList listings() {
        analyseFeeders(context, district);
        QStringList found;
        int list = 0;
        for (const MessageLine& line : tables.err_inf) {
            // The comparison adds 1 on a heading and 0 on other lines, so the number is that of
            // the last heading passed.
            list += line.texts.startsWith("Список");
            // Evened spacing lets the prefix match whatever the column padding. Under the first
            // heading, "ЦП ЦП 1 Фидер Фидер 1 - 10.0%" becomes "1 - 10.0%".
            if (const QString text = line.texts.simplified(); text.startsWith("ЦП ЦП 1 Фидер Фидер 1"))
                found << QString::number(list) + text.section("Фидер 1", 1);
        }
        return found;
    }
};

TEST_F(FeederAnalysis, SortsAFeederByItsIndicators) {
    // The values lie near the limits: a d_u of 9.9 keeps the feeder out of list 1 and 10 puts it
    // in, and tok_real does the same for list 2 between 1.49 and 1.567. An xx_real of 0.8 prints
    // as 25%, since 1 / 0.8 = 1.25, while 0 brings no entry. With xx_real at 2 the supply decides:
    // 100 brings list 3, 2 brings none.
    const struct {
        double d_u, tok_real, xx_real, enerp;
        QStringList listings;
    } cases[]{
        {9.9, 1.49, 1.5, 2, {"6"}},
        {10, 1.567, 1.5, 100, {"1 - 10.0%", "2 - 157%"}},
        {0, 0, 2, 100, {"3 - 200%"}},
        {0, 0, 0.8, 1.9, {"4 - 25%", "5"}},
        {0, 0, 2, 2, {}},
        {0, 0, 1, 100, {}},
        {0, 0, 0, 100, {}},
    };
    const KeyChain key = addFeeder(tables, centre);
    for (const auto& state : cases) {
        Feeder& feeder = rowOf(tables.fider, key);
        feeder.d_u = state.d_u, feeder.tok_real = state.tok_real, feeder.xx_real = state.xx_real,
        feeder.enerp = state.enerp;
        EXPECT_EQ(listings(), state.listings);
        EXPECT_EQ(tables.err_inf.count(), 18 + state.listings.size());
    }
    EXPECT_EQ(user.previews.back().title, "Анализ состояния фидеров");
    EXPECT_TRUE(user.previews.back().object.endsWith("РЭС 1"));
}

struct LineSummaries : DistrictReports {
    void addGroup(const KeyChain& feeder, int count, double km, double energy, double crossSection,
                  int kind = LineKind::Overhead380) {
        addLine(tables, feeder, {}, [&](Line04& line) {
            line.kol_vo = count, line.dlina = km, line.w_ras = energy, line.dw = energy / 10;
            line.f_faz = crossSection, line.tip_lin = kind;
        });
    }

    /// A column of the last report.
    QStringList printed(const QString& heading) const {
        const ReportTable& table = user.previews.back().tables.front();
        // The heading must match a column exactly, because its position is the column number
        // passed to text. Rows styled as headings are skipped below, which leaves the lines and
        // their totals.
        const auto column =
            std::ranges::find(table.columns, heading, &ReportColumn::heading) - table.columns.begin();
        QStringList texts;
        for (size_t row = 0; row < table.rows.size(); ++row) {
            if (table.rows[row].style != RowStyle::Heading)
                texts << table.text(row, column);
        }
        return texts;
    }

    KeyChain feeder = addFeeder(tables, centre);
};

TEST_F(LineSummaries, DistrictTotalsWeightTheCrossSectionByLinesAndTheEnterprisesByEnergy) {
    addGroup(feeder, 3, 1.5, 10, 20);
    // The length of 0 keeps this line out of the rows without subscribers' lines: with losses at a
    // tenth of the energy, the enterprise total of 1 + 3 + 4 = 8 drops to 5 there.
    addGroup(feeder, 1, 0, 30, 60);
    addGroup(addFeeder(tables, centre), 4, 1, 40, 100, LineKind::Cable220);
    addFeeder(tables, centre);

    previewDistrictLines(context, district);
    const QString own = "В т.ч. без абон. линий";
    EXPECT_EQ(printed("Линия"), (QStringList{"Линия 1", "Линия 2", "Всего по Фидер 1", own, "Линия 1",
                                             "Всего по Фидер 2", "Всего по Фидер 3", "Всего по ЦП ЦП 1", own,
                                             "Всего по РЭС", own, "В т.ч. для кабельных линий"}));
    // Weighted by line count, feeder 1 gives (3 × 20 + 1 × 60) / 4 = 30 and the centre (60 + 60 +
    // 4 × 100) / 8 = 65. Without the line of zero length the centre gives (60 + 400) / 7 = 65.7.
    // The feeder without lines shows 0.0.
    EXPECT_EQ(printed("Сечение, мм²").join(' '),
              "20.0 60.0 30.0 20.0 100.0 100.0 0.0 65.0 65.7 65.0 65.7 100.0");

    previewEnterpriseLines(context, {1});
    EXPECT_EQ(printed("РЭС"), (QStringList{"РЭС 1", "Всего по ПЭС", "В т.ч. без абонентских линий",
                                           "В т.ч. для кабельных линий"}));
    // Weighted by energy, (10 × 20 + 30 × 60 + 40 × 100) / 80 = 75; without the line of zero
    // length, (200 + 4000) / 50 = 84.
    EXPECT_EQ(printed("Сечение, мм²").join(' '), "75.0 75.0 84.0 100.0");
    EXPECT_EQ(printed("всего, тыс.кВтч").join(' '), "8.000 8.000 5.000 4.000");
}

TEST_F(LineSummaries, BeforeACalculationOnlyLinesAndTheirCountsAreListed) {
    addGroup(feeder, 3, 1.5, 0, 20);
    previewDistrictLines(context, district);
    EXPECT_EQ(printed("Число линий"), (QStringList{"3", "3"}));

    previewEnterpriseLines(context, {1});
    // The one preview is still that of the district: without any energy the enterprise summary
    // prints nothing and only reports a status.
    EXPECT_EQ(user.previews.size(), 1u);
    EXPECT_EQ(user.statuses, QStringList{"Нет информации для расчета"});
}

TEST_F(LineSummaries, ALineCountOfZeroDividesNothing) {
    addGroup(feeder, 0, 1.5, 10, 20);
    previewEnterpriseLines(context, {1});
    EXPECT_EQ(printed("плотность тока, А/мм²"), (QStringList{"0.00", "0.00"}));
}

} // namespace
} // namespace tiz::tiz10
