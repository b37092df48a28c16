#include "tiz10/calc/example_feeder.h"

#include "tiz10/calc/low_voltage/line_losses.h"

namespace tiz::tiz10 {
namespace {

using namespace testing;

LineSection loaded(LineSection section, double a, double b, double c, int kind = PhaseLoadKind::Weight) {
    section.nagra = a;
    section.nagrb = b;
    section.nagrc = c;
    section.tip_nagr = kind;
    return section;
}

/// A feeder that passes 7.2 thousand kWh, an average of 10 kW, to its lines; at 20 °C, with buses at 230 V.
struct LowVoltage : ExampleFeeder {
    LowVoltage() {
        feeder().ener04 = 7.2;
        feeder().ras_doli = LowVoltageSupply::GivenEnergy;
        context.options.pt_sr = 20;
    }

    Line04& add(const std::vector<LineSection>& sections = {}) {
        Line04& line = rowOf(tables.fid04, addLine(tables, feederKey, sections));
        line.umx = line.umn = 230;
        line.nyzlk = 4;
        return line;
    }

    void calculateLines() { calculateAndReportLines(context, feederKey, feeder().ras_doli); }
    const Line04& line(RowId id = 1) const { return tables.fid04[id]; }
    const LineSection& spanRow(RowId id) const { return tables.uch_04[id]; }
};

TEST_F(LowVoltage, GeneralisedLineFollowsItsFormula) {
    Line04& row = add();
    row.dlina = 0.5;
    row.dlina1f = 1;
    calculateLines();
    const double expected = 6.075 * 1.32 * (4.0 / 3) * 1.36 * 7.2 * 7.2 / 35 / 30 * (0.5 + 0.22);
    EXPECT_NEAR(feeder().dwp04, expected, 1e-9);
    EXPECT_NEAR(feeder().dp04, expected / 0.72, 1e-9);
    EXPECT_NEAR(feeder().dp041, 0.263 * expected, 1e-9);
    EXPECT_DOUBLE_EQ(line().i_s, 0.5);
    EXPECT_DOUBLE_EQ(line().d_u04, 9.0);

    tables.fid04.edit(1).tip_lin = LineKind::Overhead220;
    calculateLines();
    EXPECT_NEAR(feeder().dwp04, 3 * expected, 1e-9);
    EXPECT_DOUBLE_EQ(line().i_s, 0.9) << "0.507 A/mm² times 1.73";

    // Credible at 380 V, this density is above the bound of 5 A/mm² only at 220 V.
    tables.fid04.edit(1).f_faz = 4;
    calculateLines();
    const double density = 7.2 * 63.38 * std::sqrt(1.36) / 30 / 4 * 1.73;
    EXPECT_NEAR(feeder().dwp04, 3 * expected * 35 / 4 * std::pow(5 / density, 2), 1e-9);

    tables.fid04.edit(1).dlina = 50;
    calculateLines();
    EXPECT_DOUBLE_EQ(feeder().dwp04, 7.2) << "a line loses no more than it gets";
}

TEST_F(LowVoltage, VoltageDropLineAllowsForUnequalCurrents) {
    Line04& row = add();
    row.n_sx = LineMethod::VoltageDrop;
    row.d_u = 5;
    row.ia = 30;
    row.rnf = 1;
    calculateLines();
    EXPECT_NEAR(feeder().dwp04, 7.2 * 0.007 * 5 * 6 * 0.5, 1e-12);
}

TEST_F(LowVoltage, GivenEnergiesAboveTheSupplyAreCutAndGenerationIsSetApart) {
    add().wp = 7.2 * 1.05;
    add().f_faz = 70;
    add().wp = -2;
    calculateLines();
    EXPECT_THAT(messages(), ElementsAre(HasText("превышает отпуск в фидер на   5%")));
    EXPECT_DOUBLE_EQ(line(1).wp, 3.6);
    EXPECT_DOUBLE_EQ(line(2).w_ras, 3.6);
    EXPECT_EQ(feeder().gen04, 2);
}

/// What the line form would refuse or put right, when it comes by another road.
TEST_F(LowVoltage, LineWithAnImpossibleValueIsLeftOutOfTheSharing) {
    const struct {
        std::function<void(Line04&)> spoil;
        const char* complaint;
    } cases[]{
        {[](Line04& l) { l.dlina = -0.5; }, "задано отрицательное значение: длина магистрали = -0.5"},
        {[](Line04& l) { l.kol_vo = -2; }, "задано отрицательное значение: количество линий = -2"},
        {[](Line04& l) { l.d_rasp = -0.1; }, "задано отрицательное значение: доля населения = -0.1"},
        {[](Line04& l) { l.k_zap = 1.5; },
         "Коэффициент заполнения графика не может быть равен 0 или больше 1 (1.5)"},
    };
    add().dlina = 0.5;
    add();
    for (const auto& [spoil, complaint] : cases) {
        SCOPED_TRACE(complaint);
        Line04 spoilt = line(2);
        spoilt.dlina = 0.5, spoilt.kol_vo = 1, spoilt.d_rasp = spoilt.k_zap = 0.5;
        spoil(spoilt);
        tables.fid04.edit(2) = spoilt;
        calculateLines();
        EXPECT_THAT(messages(), ElementsAre(QString("...**** линия 0,4кВ - Линия 2: ") + complaint +
                                            ". Линия не рассчитана"));
        EXPECT_EQ(line(2).kod_ur, ResultCode::Failed);
        EXPECT_EQ(line(2).w_ras + line(2).dw + line(2).i_s, 0);
        EXPECT_DOUBLE_EQ(line(1).w_ras, 7.2) << "the other line takes the whole supply";
        EXPECT_NEAR(feeder().dwp04, line(1).dw, 5e-4) << "rounded to three decimals in the line";
    }

    tables.fid04.edit(2).k_zap = 0.5;
    tables.fid04.edit(2).n_sx = LineMethod::Scheme;
    LineSection backwards = span(0, 1, -40);
    setKey(backwards, tables.fid04[2].lineKey());
    tables.uch_04.append(backwards);
    calculateLines();
    EXPECT_THAT(messages(),
                ElementsAre("...**** линия 0,4кВ - Линия 2: участок    0-   1 задано отрицательное "
                            "значение: длина = -40. Линия не рассчитана"));

    tables.uch_04.edit(tables.uch_04.under(tables.fid04[2].lineKey()).front()).dl = 40;
    catalogueWire(tables, "AC- 35").s_prov = -35; // as an older folder may hold it
    calculateLines();
    EXPECT_THAT(messages(),
                ElementsAre("...**** линия 0,4кВ - Линия 2: в справочнике для провода AC- 35 задано "
                            "отрицательное значение: сечение провода = -35. Линия не рассчитана"));
    EXPECT_DOUBLE_EQ(line(1).w_ras, 7.2);
}

TEST_F(LowVoltage, ReportHasSubtotalsOnlyWhereTheyDiffer) {
    add().dlina = 0.3;
    calculateLines();
    EXPECT_THAT(
        user.previews.back().plainText(),
        AllOf(HasText("Всего по фидеру"), Not(HasText("Всего по ТП")), Not(HasText("Без абон. линий"))));

    add().nyzlk = 3;
    calculateLines();
    EXPECT_THAT(user.previews.back().plainText(),
                AllOf(HasText("Всего по ТП    3"), HasText("Всего по ТП    4"), HasText("Без абон. линий")));
}

TEST_F(LowVoltage, EqualPhasesLeaveTheNeutralIdle) {
    add({span(0, 1, 200)});
    calculateLines();
    const double current = 10e3 / 3 * std::sqrt(1.36) / 230;
    EXPECT_NEAR(spanRow(1).i_rab0, 0, 1e-9);
    EXPECT_THAT(feeder().dwp04, Within(3 * current * current * 0.17 * 720 * (4.0 / 3) * 0.99 / 1e6, 0.002));
    EXPECT_NEAR(spanRow(1).p_raba, 20.0 / 3, 1e-3);
}

TEST_F(LowVoltage, SinglePhaseLoadReturnsThroughTheNeutral) {
    tables.kat_lin.append({.name = "R", .zr = 0.85, .s_prov = 35});
    add({loaded(span(0, 1, 100, "R"), 0, 0, 1)});
    calculateLines();
    const LineSection& s = spanRow(1);
    EXPECT_THAT(s.dw_0, Within(s.dw_c, 0.001));
    EXPECT_THAT(s.u_rab0, Within(s.i_rab0 * 0.085, 1e-9));
    EXPECT_THAT((std::array{s.u_raba, s.u_rabb, line().dw3}), Each(0));
}

// Figures of an independent step-by-step calculation of the same two-level scheme.
TEST_F(LowVoltage, UnequalPhasesOverTwoLevelsGiveTheFiguresOfTheBalancedFlow) {
    add({span(0, 1, 100), loaded(span(1, 2, 60), 2, 0, 1)});
    calculateLines();
    EXPECT_NEAR(feeder().dwp04, 0.1259225, 1e-7);
    EXPECT_DOUBLE_EQ(line().dw3, 0.098);
    const LineSection& far = spanRow(2);
    EXPECT_THAT(
        (std::array{far.u_raba, far.u_rabb, far.u_rmnc, far.u_rab0, far.i_rab0, far.dw_0, far.p_rabc}),
        Pointwise(DoubleNear(1e-5),
                  std::array{223.355896, 0.0, 228.977315, 4.421013, 29.350024, 10.438390, 3.296409}));
}

// The scheme stands for each of the three lines of the group; the lengths are totals over the group.
TEST_F(LowVoltage, SchemeRenewsTheGeneralisedParametersAlikeInEveryRun) {
    add({span(0, 1, 100, "AC- 70"), span(2, 1), span(1, 3, 50), loaded(span(2, 4, 30), 1, 0, 0)}).kol_vo = 3;
    for (int run = 0; run < 2; ++run) {
        calculateLines();
        EXPECT_THAT(
            (std::array{line().dlina, line().dlina3f, line().dlina1f, line().dlina_sum, line().f_faz}),
            Pointwise(DoubleNear(1e-12), std::array{0.6, 0.15, 0.09, 0.84, 70.0}));
        EXPECT_EQ(line().kol_vo, 3);
    }
    EXPECT_LT(spanRow(2).u_raba, spanRow(1).u_raba) << "a section entered against the flow shows its far end";
}

// Three equal lines of a group each carry a third of its energy: the group loses three times what one line
// of the scheme loses with a third of the energy, a third of what one line loses with all of it.
TEST_F(LowVoltage, SchemeOfAGroupStandsForEachOfItsLines) {
    Line04& group = add({span(0, 1, 200)});
    group.kol_vo = 3;
    calculateLines();
    const double groupLosses = feeder().dwp04;
    const double groupCurrent = spanRow(1).i_raba;

    tables.fid04.edit(1).kol_vo = 1;
    feeder().ener04 = 7.2 / 3;
    calculateLines();
    EXPECT_NEAR(groupLosses, 3 * feeder().dwp04, 1e-12);
    EXPECT_NEAR(groupCurrent, spanRow(1).i_raba, 1e-9) << "the sections show one line of the group";
}

// Of two open lines, one calculated by a scheme whose head is of 70 mm² while 35 mm² stands in its row, each
// run shares the same way: by the scheme's cross-section, and with the count of the group.
TEST_F(LowVoltage, SchemeLineSharesTheSameInEveryRun) {
    add({span(0, 1, 100, "AC- 70")}).kol_vo = 2;
    add().dlina = 0.3;
    for (int run = 0; run < 2; ++run) {
        calculateLines();
        EXPECT_NEAR(line(1).w_ras, 7.2 * 140 / 175, 1e-12);
        EXPECT_NEAR(line(2).w_ras, 7.2 * 35 / 175, 1e-12);
    }
}

// Where the lines' consumption gives the 0.4 kV supply, a scheme line whose consumption is more than its
// share is calculated with its consumption and the losses on top: here 7.18 thousand kWh, corrected by 1.1.
// What the user entered as the line's energy stays as entered, and the next run calculates the same.
TEST_F(LowVoltage, ConsumptionGetsItsLossesOnTopAndLeavesTheEnteredEnergy) {
    context.options.pk_nagr = 1.1;
    feeder().ras_doli = LowVoltageSupply::LineConsumption;
    add({loaded(span(0, 1, 500), 2400, 2400, 2380, PhaseLoadKind::Energy)}).wp = 5;
    for (int run = 0; run < 2; ++run) {
        calculateLines();
        EXPECT_GT(feeder().dwp04, 0);
        EXPECT_NEAR(line().w_ras, 7.18 * 1.1 + feeder().dwp04, 1e-9);
        EXPECT_EQ(line().wp, 5);
    }
}

// Of 7.2 thousand kWh, a scheme line and an open line of 35 mm² each have 3.6 by their weights. The scheme
// line's consumption of 4.8 raises its energy, which leaves the open line's share as it was: the next run
// shares the same way, and everything it stores is as the first run stored it, to the last digit.
TEST_F(LowVoltage, ConsumptionRunsAgreeToTheLastDigit) {
    feeder().ras_doli = LowVoltageSupply::LineConsumption;
    add({loaded(span(0, 1, 500), 1600, 1600, 1600, PhaseLoadKind::Energy)});
    add().dlina = 0.5;
    calculateLines();
    const std::vector<Line04> lines = tables.fid04.rows();
    const std::vector<LineSection> sections = tables.uch_04.rows();
    const Feeder feederRow = feeder();
    const QStringList log = messages();
    EXPECT_NEAR(line(1).w_ras, 4.8 + line(1).dw, 5e-4) << "its losses are stored rounded";
    EXPECT_DOUBLE_EQ(line(2).w_ras, 3.6);
    const double openLosses = 6.075 * 1.32 * (4.0 / 3) * 1.36 * 3.6 * 3.6 / 35 / 30 * 0.5;
    EXPECT_NEAR(line(2).dw, openLosses, 5e-4);
    EXPECT_EQ(line(1).wp, 0) << "the line stays open";

    calculateLines();
    EXPECT_TRUE(std::ranges::equal(tables.fid04.rows(), lines, equalRows<Line04>));
    EXPECT_TRUE(std::ranges::equal(tables.uch_04.rows(), sections, equalRows<LineSection>));
    EXPECT_TRUE(equalRows(feeder(), feederRow));
    EXPECT_EQ(messages(), log);
}

TEST_F(LowVoltage, SchemeThatCannotBeCalculatedGivesAMessageAndNoLosses) {
    const std::vector<std::pair<std::vector<LineSection>, QString>> cases{
        {{span(0, 1), span(5, 6)}, " Узел    5 не связан с питающим узлом"},
        {{loaded(span(0, 1), 6e3, 6e3, 6e3, PhaseLoadKind::Energy)}, "Слишком большое превышение по энергии"},
        {{span(0, 1, 1e5)}, "Потери напряжения превышают 50%"},
        {{span(0, 1, 1e12)}, "Потери напряжения превышают 50%"},
    };
    for (const auto& [sections, message] : cases) {
        tables.fid04.clear();
        tables.uch_04.clear();
        user.previews.clear();
        add(sections);
        calculateLines();
        EXPECT_THAT(messages(), Contains(HasText(message)));
        // The line's name is written out to the full width of its column.
        EXPECT_THAT(messages(), Contains(HasText("линия 0,4кВ - Линия 1" + QString(33, ' '))));
        EXPECT_EQ(feeder().dwp04, 0);
        EXPECT_EQ(line().kod_ur, ResultCode::Failed) << "stored as not calculated, a collapse too";
        EXPECT_THAT(user.previews.front().plainText(),
                    AllOf(HasText("Линия 1 (Ошибка расчета)"), HasText("Всего по фидеру (Ошибка расчета)")));
        EXPECT_NO_THROW(folder.commit());
    }
}

TEST_F(LowVoltage, FaultySchemeLineFallsBackToGeneralisedParameters) {
    LineSection withoutNeutral = span(0, 1);
    withoutNeutral.kodel0.clear();
    Line04& row = add({withoutNeutral});
    row.kod_ur = ResultCode::FaultyData; // as the check of the closing editor left it
    row.dlina = 0.1;
    calculateLines();
    EXPECT_THAT(messages(),
                ElementsAre("...**** Дана неверная информация об участках в линии 0,4кВ - Линия 1"));
    EXPECT_EQ(line().dw, 0);
    EXPECT_EQ(line().n_sx, LineMethod::Generalised);
    calculateLines();
    EXPECT_GT(line().dw, 0);
}

// A scheme refused once, for its tangent or for a fault since put right, is calculated when it is sound.
TEST_F(LowVoltage, SchemeIsCheckedAnewAndNotRefusedForAnEarlierFault) {
    Line04& row = add({span(0, 1)});
    row.tg = 1.6;
    calculateLines();
    EXPECT_THAT(messages(), ElementsAre(HasText("Заданный тангенс превышает 1.5"),
                                        HasText("Дана неверная информация об участках")));
    EXPECT_EQ(line().kod_ur, ResultCode::FaultyData);

    tables.fid04.edit(1).tg = 0.4;
    tables.fid04.edit(1).n_sx = LineMethod::Scheme;
    calculateLines();
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(line().kod_ur, ResultCode::Ok);
    EXPECT_EQ(line().n_sx, LineMethod::Scheme);
    EXPECT_GT(line().dw, 0);
}

} // namespace
} // namespace tiz::tiz10
