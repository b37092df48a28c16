#include "tiz10/calc/example_feeder.h"

#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/calc/voltage_regulation.h"

namespace tiz::tiz10 {
namespace {

using namespace testing;

enum class Method { AverageLoads, HourlyGraph };

/// How the 0.4 kV supply of the feeder is given. `entered` and `corrected` are what its row holds after a
/// run and what its lines are calculated with; 0 stands for what the 6-20 kV network leaves.
struct Case {
    const char* name;
    Method method;
    int ras_doli;
    double ener04, dola04;
    double entered, corrected;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// With the loads corrected by 1.1 the entered supply of 216 is calculated with as 237.6.
constexpr double supply = 216 * 1.1;

/// The example feeder with one 0.4 kV line, calculated with the load correction at 1.1.
struct LowVoltageSupplyReading : ExampleFeeder, WithParamInterface<Case> {
    LowVoltageSupplyReading() {
        context.options.pk_nagr = 1.1;
        addLine(tables, feederKey, {}, [](Line04& line) {
            line.nyzlk = 4;
            line.kol_vo = 12;
            line.dlina = 4;
        });
        const Case& c = GetParam();
        feeder().ras_doli = c.ras_doli;
        feeder().ener04 = c.ener04;
        feeder().dola04 = c.dola04;
        if (c.method == Method::HourlyGraph) {
            tables.tip_gr.edit(1).stup.fill(100);
            centre().tip_graph = GraphMode::HourlyGraphs;
        }
    }

    /// What reaches the 0.4 kV networks when nothing else is given: the supply less the losses of the 6-20 kV
    /// network, which feeds no consumer's substation.
    double leftByTheNetwork() { return supply - feeder().dwps; }

    /// The feeder's 0.4 kV supply as its line shares it, as the reports of its centre and district and the
    /// voltage regulation show it, and as it counts in the totals.
    std::vector<double> shownEverywhere() {
        const auto feederRow = [](const LossSummary& summary) {
            return std::ranges::find(summary.rows, ReportRowKind::Feeder, &LossReportRow::kod)->ener04;
        };
        const LossSummary ofCentre = ras_god(context, centreKey, settingsPeriod(context));
        const LossSummary ofDistrict = ras_res(context, districtKey);
        const std::optional<VoltageRegulation> regulation = u_reg(context, centreKey);
        return {tables.fid04[1].w_ras,         feederRow(ofCentre),
                ofCentre.rows.back().ener04,   feederRow(ofDistrict),
                ofDistrict.rows.back().ener04, regulation ? regulation->rows.back().energy : -1};
    }

    void expectOneFigure(const QString& run) {
        const Case& c = GetParam();
        // The losses of the 6-20 kV network are stored rounded: to 1 kWh for the transformers and the lines.
        const double corrected = c.corrected > 0 ? c.corrected : leftByTheNetwork();
        const double tolerance = c.corrected > 0 ? 1e-9 : 0.002;
        const std::vector<double> shown = shownEverywhere();
        EXPECT_NEAR(shown.front(), corrected, tolerance) << qPrintable(run);
        EXPECT_THAT(shown, Each(DoubleNear(shown.front(), 1e-9))) << qPrintable(run);
        EXPECT_NEAR(feeder().ener04, c.entered > 0 ? c.entered : shown.front() / 1.1, 1e-9)
            << qPrintable(run);
    }
};

// By hand: a given 100 is calculated with as 110, a share of 40 % of 216 is 86.4, calculated with as 95.04.
// A given 215 is calculated with as 236.5, which is more than the network leaves of 237.6, and is cut to it.
INSTANTIATE_TEST_SUITE_P(
    EachMode, LowVoltageSupplyReading,
    Values(
        Case{"given energy", Method::AverageLoads, LowVoltageSupply::GivenEnergy, 100, 0, 100, 110},
        Case{"given energy, by hours", Method::HourlyGraph, LowVoltageSupply::GivenEnergy, 100, 0, 100, 110},
        Case{"given share", Method::AverageLoads, LowVoltageSupply::GivenShare, 0, 40, 86.4, 95.04},
        Case{"given share, by hours", Method::HourlyGraph, LowVoltageSupply::GivenShare, 0, 40, 86.4, 95.04},
        Case{"calculated share", Method::AverageLoads, LowVoltageSupply::CalculatedShare, 0, 0, 0, 0},
        Case{"calculated share, by hours", Method::HourlyGraph, LowVoltageSupply::CalculatedShare, 0, 0, 0,
             0},
        Case{"given energy, cut", Method::AverageLoads, LowVoltageSupply::GivenEnergy, 215, 0, 0, 0}),
    [](const TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_P(LowVoltageSupplyReading, IsOneFigureEverywhereAndTheSameInTheNextRun) {
    calculate();
    ASSERT_EQ(feeder().kod_ur, ResultCode::Ok);
    expectOneFigure("first run");
    const Feeder first = feeder();

    calculate();
    expectOneFigure("second run");
    EXPECT_TRUE(equalRows(feeder(), first));
}

TEST_P(LowVoltageSupplyReading, IsCutWhenItsCorrectedFigureIsMoreThanTheNetworkLeaves) {
    calculate();
    const bool isCut = GetParam().ener04 == 215;
    EXPECT_EQ(messages().contains(" Расчет потерь будет произведен по расчетному значению"), isCut);
    if (isCut) {
        EXPECT_THAT(messages(),
                    Contains(HasText(" *** Заданная энергия, отпущенная в сеть 0.4кВ =        237 "
                                     "превышает расчетное значение =        231")));
    }

    calculate();
    EXPECT_THAT(messages(), Not(Contains(HasText("превышает расчетное значение"))))
        << "the row now holds the figure it was cut to";
}

// In a share mode the row holds what an earlier run gave, here 500, which this run does not: it exceeds
// nothing. A given energy of 500 is calculated with as 550, which the hourly method sets against the supply
// of 237.6, while the average-load method cuts it to what the network leaves.
TEST_P(LowVoltageSupplyReading, ExceedsTheSupplyOnlyAsAnEnergyThatTheUserGave) {
    feeder().ener04 = 500;
    calculate();
    const bool given = GetParam().ras_doli == LowVoltageSupply::GivenEnergy;
    const bool byHours = GetParam().method == Method::HourlyGraph;
    EXPECT_EQ(
        messages().contains(" ** Энергия отпущенная в сеть 0.4кВ =        550 превышает отпуск в фидер =  "
                            "      238"),
        given && byHours);
    if (!given) {
        EXPECT_THAT(messages(), Not(Contains(HasText("превышает"))));
    }
}

TEST_P(LowVoltageSupplyReading, CalculatedShareIsOfTheSupplyItWasCalculatedWith) {
    calculate();
    EXPECT_NEAR(feeder().dola04a, 100 * leftByTheNetwork() / supply, 0.001);
}

} // namespace
} // namespace tiz::tiz10
