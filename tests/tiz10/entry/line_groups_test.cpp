#include "support/printers.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/low_voltage/line_losses.h"
#include "tiz10/entry/feeder_lines.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using namespace testing;

/// The demo's centre Лесная, calculated once as a whole, as the list of a feeder's lines asks before its own
/// calculation.
struct DemoLines : testing::Test, TestFolder {
    DemoLines() : TestFolder(FolderContent::Demo) {
        calculateCentre(context, centre, settingsPeriod(context));
    }

    const Feeder& feeder(int number) const { return tables.fider[tables.fider.find(feederKey(number))]; }
    static KeyChain feederKey(int number) { return {1, 2, 1, number}; }

    /// Twice, from the feeder's list of lines; both runs give the same, to the last digit.
    void calculateTwice(int number) {
        const int supplyMode = feeder(number).ras_doli;
        calculateAndReportLines(context, feederKey(number), supplyMode);
        const std::vector<Line04> first = tables.fid04.rows(tables.fid04.under(feederKey(number)));
        const Feeder firstFeeder = feeder(number);
        calculateAndReportLines(context, feederKey(number), supplyMode);
        const std::vector<Line04> second = tables.fid04.rows(tables.fid04.under(feederKey(number)));
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i)
            EXPECT_TRUE(equalRows(first[i], second[i])) << first[i].nazv;
        EXPECT_TRUE(equalRows(firstFeeder, feeder(number)));
    }

    Line04 line(int feederNumber, const QString& name) {
        return tables.fid04[tables.fid04.firstWhere([&](const Line04& l) {
            return l.feederKey() == feederKey(feederNumber) && l.nazv.trimmed() == name;
        })];
    }

    QStringList messages() const {
        QStringList lines;
        for (const MessageLine& line : tables.err_inf)
            lines << line.texts;
        return lines;
    }

    /// Per cent of the feeder's supply into its 0.4 kV network.
    double lowVoltageLosses(int number) const { return 100 * feeder(number).dwp04 / feeder(number).ener04; }

    KeyChain centre{1, 2, 1};
};

// ТП-108 Очистные of Ф-11 is a group of three lines of 70 mm² with 1.34 km of main line, 0.16 km of
// three-phase and 0.31 km of single-phase branches. By the generalised formula, for a household share of 0.3,
// a fill factor of 0.45, tg 0.4 and 31 days at -2 °C, it loses
//     8.845 · 1.4074 · 1.16 · w² / 70 / 31 / 3² · 1.4786 km · 0.912.
// Its generated scheme stands for each of the three lines, with a third of the lengths and of the energy:
// 23.3 A in each phase of 447 m of AC- 70 loses 281 W, the branches 8 W, at average load; with the day's
// squared form factor 1.407 over 744 h, three such lines lose 0.9 thousand kWh, of which the balancing of
// loads and losses takes some 4 %.
TEST_F(DemoLines, RunsAgreeAndAGeneratedSchemeOfAGroupLosesAboutWhatItsParametersGave) {
    for (const int number : {1, 3}) {
        SCOPED_TRACE(number);
        calculateTwice(number);
        EXPECT_THAT(lowVoltageLosses(number), AllOf(Gt(1), Lt(5)));
    }
    const auto group = [this] { return line(1, "ТП-108 Очистные"); };
    const double energy = group().w_ras;
    EXPECT_NEAR(group().dw, 8.845 * 1.4074 * 1.16 * energy * energy / 70 / 31 / 9 * 1.4786 * 0.912, 0.002);

    for (const int number : {1, 3}) {
        SCOPED_TRACE(number);
        generateSchemes(tables, linesOfMethod(tables, feederKey(number), LineMethod::Generalised));
        calculateTwice(number);
        EXPECT_THAT(lowVoltageLosses(number), AllOf(Gt(1), Lt(5)));
        EXPECT_THAT(messages(), IsEmpty());
    }
    EXPECT_EQ(group().n_sx, LineMethod::Scheme);
    EXPECT_EQ(group().kol_vo, 3);
    EXPECT_DOUBLE_EQ(group().w_ras, energy);
    EXPECT_THAT(group().dw, DoubleNear(0.9 * 0.96, 0.03));
    EXPECT_NEAR(group().dlina + group().dlina3f + group().dlina1f, 1.34 + 0.16 + 0.31, 1e-9)
        << "lengths stay totals over the group";

    const Feeder afterLines = feeder(1);
    calculateCentre(context, centre, settingsPeriod(context));
    EXPECT_DOUBLE_EQ(feeder(1).dwp04, afterLines.dwp04) << "the centre's run shares the same";
}

TEST_F(DemoLines, FailedSchemeIsShownAndAnEarlierRefusalHoldsNoLonger) {
    generateSchemes(tables, linesOfMethod(tables, feederKey(1), LineMethod::Generalised));
    const auto edit = [this](const QString& name) -> Line04& {
        return tables.fid04.edit(tables.fid04.find(line(1, name).lineKey()));
    };
    edit("ТП-101 Больница").tg = 1.6;
    const KeyChain shop = line(1, "ТП-103 Магазин").lineKey();
    tables.uch_04.edit(tables.uch_04.under(shop).front()).dl = 50e3;
    calculateAndReportLines(context, feederKey(1), feeder(1).ras_doli);
    EXPECT_THAT(messages(), Contains(HasText("ТП-101 Больница Заданный тангенс превышает 1.5")));
    EXPECT_THAT(messages(), Contains(HasText("неверная информация об участках в линии 0,4кВ - ТП-101")));
    EXPECT_THAT(messages(),
                Contains(AllOf(HasText("ТП-103 Магазин"), HasText("-Потери напряжения превышают 50%"))));
    EXPECT_EQ(line(1, "ТП-103 Магазин").kod_ur, ResultCode::Failed);
    EXPECT_THAT(
        user.previews.at(user.previews.size() - 2).plainText(),
        AllOf(HasText("ТП-103 Магазин (Ошибка расчета)"), HasText("Всего по фидеру (Ошибка расчета)")));

    edit("ТП-101 Больница").tg = 0.4;
    edit("ТП-101 Больница").n_sx = LineMethod::Scheme;
    tables.uch_04.edit(tables.uch_04.under(shop).front()).dl = 284;
    calculateAndReportLines(context, feederKey(1), feeder(1).ras_doli);
    EXPECT_THAT(messages(), IsEmpty());
    for (const QString name : {"ТП-101 Больница", "ТП-103 Магазин"}) {
        EXPECT_EQ(line(1, name).kod_ur, ResultCode::Ok) << name;
        EXPECT_GT(line(1, name).dw, 0) << name;
    }
    EXPECT_EQ(line(1, "ТП-101 Больница").n_sx, LineMethod::Scheme);
}

} // namespace
} // namespace tiz::tiz10
