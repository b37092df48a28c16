/*
 * Checks what the power flow says about its input and which nodes it leaves out. Each test builds
 * a small network, spoils or extends it, solves it and compares the outcome and the log. Errors
 * end the run as Failed, while warnings and nodes without supply still let it finish as Done.
 * Nodes are numbered from 1 in the order they are added, so nodes[2] is node 3.
 */
#include "flow_case.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace tiz::tizoc {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// One change to a sound network and the messages it must cause. The errors test takes them as the
// whole log before its closing line, the warnings test as lines that must be among others.
struct Spoiled {
    std::function<void(FlowCase&)> spoil;
    QStringList messages;
};

// With 19 more lines, node 1 has 20 connections and node 2 has 21, counting its transformer. Only
// node 2 is reported, so 20 is the most a node may have.
void addParallelLines(FlowCase& c, int count) {
    while (count-- > 0)
        c.addBranch(1, 2, 10, 20);
}

// The log is compared as a whole, so a case also proves that nothing else is reported. Renumbering
// node 3 to 2 leaves branch 2 - 3 without its end node, yet only the repeated number is named. The
// ratio in the messages is 10.5 / 110 = 0.095, printed as 0.10.
TEST(FlowInput, ErrorsNameTheNodeOrBranch) {
    const std::vector<Spoiled> cases{
        {[](FlowCase& c) { c.branches[0].nvk = 1; }, {"Неверная нумерация ветви 1 - 1"}},
        {[](FlowCase& c) { c.nodes[2].n_uzl = 0; }, {"Неверная нумерация узла 0"}},
        {[](FlowCase& c) { c.nodes[2].n_uzl = 2; }, {"Повторяется узел 2", "Повторяется узел 2"}},
        {[](FlowCase& c) { c.addBranch(8, 9, 1, 1); },
         {"Нет начального узла, ветвь 8 - 9", "Нет конечного узла, ветвь 8 - 9"}},
        {[](FlowCase& c) { addParallelLines(c, 19); }, {"2 узел превысил допустимое количество связей"}},
        {[](FlowCase& c) { c.branches[1].kt1 = 0.3; },
         {"Неверный КТТ ветви 2 - 3 Расчетное значение =  0.10"}},
        {[](FlowCase& c) { c.branches[1].kt1 = 0; },
         {" Номинальные напряжения по концам ветви 2 - 3 заданы неверно"}},
        {[](FlowCase& c) { c.nodes[1].n_r = 1000; }, {"Неверный номер района (допустимо 0..999), узел 2"}},
        {[](FlowCase& c) { c.branches[0].n_r = -1; },
         {"Неверный номер района (допустимо 0..999), ветвь 1 - 2"}},
        {[](FlowCase& c) { c.nodes[2].tip_cxn = 21; },
         {"Неверный номер статической характеристики (допустимо 0..20), узел 3"}},
        {[](FlowCase& c) { c.nodes[2].unom = 0; },
         {"Неверное номинальное напряжение (допустимо от 0 до 900 кВ), узел 3"}},
        {[](FlowCase& c) { c.nodes[2].u_bal = 900; },
         {"Неверное высшее напряжение подстанции (допустимо до 900 кВ), узел 3"}},
        // A balancing node takes any load or shunt, and its energies for the period would be no numbers.
        {[](FlowCase& c) { c.nodes[0].q_load = 1e308; },
         {"Неверная нагрузка, генерация или шунт (допустимо до 9999999 МВт, Мвар), узел 1"}},
        {[](FlowCase& c) { c.nodes[0].b_sh = 1e308; },
         {"Неверная нагрузка, генерация или шунт (допустимо до 9999999 МВт, Мвар), узел 1"}},
        {[](FlowCase& c) { c.nodes[1].p_gen = -1e7; },
         {"Неверная нагрузка, генерация или шунт (допустимо до 9999999 МВт, Мвар), узел 2"}},
        // As the parameters of 10 km of a wire come out of a length of -10 km.
        {[](FlowCase& c) {
             // That is 0.098 and 0.429 ohm/km times -10. Only the length is reported, because a
             // negative resistance or reactance is no error in itself.
             c.branches[0].dlina = -10, c.branches[0].r_vet = -0.98, c.branches[0].x_vet = -4.29;
         },
         {"Для ветви 1 - 2 задано отрицательное значение: длина = -10"}},
        {[](FlowCase& c) { c.branches[0].dlin3 = -0.5; },
         {"Для ветви 1 - 2 задано отрицательное значение: длина 4-го участка = -0.5"}},
        // A ratio of an imaginary part alone makes a transformer, whose length is the count of its units.
        {[](FlowCase& c) { c.branches[1].kt1 = 0, c.branches[1].kt2 = 0.095, c.branches[1].dlina = -1; },
         {"Неверный КТТ ветви 2 - 3 Расчетное значение =  0.10"}},
    };
    for (const auto& [spoil, messages] : cases) {
        // A fresh network for each case, so that one change does not carry over into the next.
        FlowCase c = substation();
        spoil(c);
        const FlowResult result = c.solve();
        EXPECT_EQ(result.kon(), FlowOutcome::Failed);
        EXPECT_EQ(result.log, messages + QStringList{"Расчет окончен c ошибками в исходной информации!"});
    }
}

// When no node is marked as balancing, one is chosen: node 1 here, but node 2 once it has a
// reactive limit. The log is verbose and holds other lines too, so only the presence of the
// messages is checked. The first message also labels a failure, so a case needs at least one.
TEST(FlowInput, WarningsDoNotStopTheRun) {
    const std::vector<Spoiled> cases{
        {[](FlowCase& c) { c.nodes[0].tip_uz = NodeType::Load; }, {"Введен новый БУ 1"}},
        {[](FlowCase& c) { c.nodes[0].tip_uz = NodeType::Load, c.nodes[1].qmax = 5; }, {"Введен новый БУ 2"}},
        {[](FlowCase& c) { c.addNode(0, 1); },
         {"4 узел не связан с другими узлами", "4 отключенный узел имеет нагрузку или генерацию"}},
        {[](FlowCase& c) { c.addNode(110, 1), c.addBranch(2, 4, 1, 10, 1); },
         {"Узел 4 является средней точкой трансформатора и не может иметь нагрузку или генерацию"}},
        // (40 * 40 + 40^2 / 115^2 * (40^2 + 1)) / 115^2 = 13.56 %, and 13.56 / (1 - 0.1356)^2 = 18.2
        {[](FlowCase& c) { c.addNode(110, 40), c.addBranch(1, 4, 40, 1); },
         {"Большая потеря напряжения = 18% до узла 4"}},
    };
    for (const auto& [spoil, messages] : cases) {
        FlowCase c = substation();
        c.settings.verbose = true;
        spoil(c);
        const FlowResult result = c.solve();
        EXPECT_EQ(result.kon(), FlowOutcome::Done) << messages[0].toStdString();
        EXPECT_THAT(result.log, IsSupersetOf(messages));
    }
}

// Counterpart of the error case with a negative length: here the signs are changed alone, and the
// run must finish.
TEST(FlowInput, ANegativeResistanceOrReactanceTypedInIsTaken) {
    // Those of a three-winding transformer's star branch, or of series compensation.
    FlowCase c = substation();
    c.branches[0].x_vet = -5;
    c.branches[1].r_vet = -0.1;
    EXPECT_EQ(c.solve().kon(), FlowOutcome::Done);
}

// Four parts: node 1 feeds 2; the supported node 4 feeds 3; nodes 5 and 6 have loads but no
// source, as the branch that would join them to 2 is switched off; node 7 is a balancing node on
// its own.
TEST(FlowInput, EachIslandGetsABalancingNodeOrIsLeftOut) {
    FlowCase c = oneLine({20, 10});
    c.settings.verbose = true;
    c.addNode(110, {30, 5});
    c.addSource(NodeType::Supported, 110, 120);
    c.addBranch(3, 4, 10, 20);
    c.addNode(110, 7);
    c.addNode(110, 8);
    c.addBranch(5, 6, 10, 20);
    c.addBranch(2, 5, 10, 20).otkl = 0;
    c.addSource(NodeType::Balancing, 110, 115); // without branches

    const FlowResult result = c.solve();
    ASSERT_EQ(result.kon(), FlowOutcome::Done);
    // About 111.38 kV here, and 116.47 kV at node 3, which is fed from 120 kV. The two differ
    // clearly, so a wrong balancing node would show.
    EXPECT_NEAR(result.nodes[1].umod, voltageBehind(115, {10, 20}, {20, 10}), 0.01);
    EXPECT_NEAR(result.nodes[2].umod, voltageBehind(120, {10, 20}, {30, 5}), 0.01);
    EXPECT_EQ(result.nodes[4].umod, 0);
    // Every branch keeps its row of flows, including the one switched off and the one between
    // nodes 5 and 6.
    EXPECT_EQ(result.potoki.size(), 4u);
    // 20 + 30 MW; the 7 and 8 MW of the nodes left out are not counted.
    EXPECT_DOUBLE_EQ(lossRow(result, "Север, 110 кВ").p_nag, 50);
    EXPECT_THAT(result.log, Contains("Введен БУ 4"));
    EXPECT_THAT(result.log, Contains("Узел находится в части схемы, не имеющей БУ 6"));
    EXPECT_THAT(result.log, Not(Contains("Узел находится в части схемы, не имеющей БУ 7")));
    EXPECT_EQ(result.nodes[6].umod, 0);
    // Node 7 is marked as balancing too, but without branches it supplies nothing and is not
    // listed.
    EXPECT_TRUE(result.log.last().startsWith("Поступление от бал. узлов №№, 1, 4 = "));
}

// A quiet run must still name the nodes whose load or generation is lost, with the rest of their
// island. Only a lone node with neither may go unmentioned, and it appears in a verbose log alone.
TEST(FlowInput, NodesLeftWithoutSupplyAreNamedAndAddedUpWhateverTheCourseIsShown) {
    FlowCase c = oneLine({20, 10});
    // A substation pasted on its own, one of whose nodes has no load.
    c.addNode(35, {2, 1});
    c.addNode(10, {1.5, 0.5});
    c.addBranch(3, 4, 1.4, 14.6, 0.297);
    c.addNode(35);
    c.addBranch(3, 5, 1, 2);
    // A node of nothing, and a generator whose only line is switched off.
    c.addNode(110);
    // The reference is good only until the next addNode(), which may move the nodes. addBranch()
    // grows another vector and does not disturb it.
    Node& generator = c.addNode(110);
    generator.p_gen = 30;
    generator.q_gen = 8;
    c.addBranch(1, 7, 10, 20).otkl = 0;
    const auto leftOut = [](int number) {
        return QString("Узел находится в части схемы, не имеющей БУ %1").arg(number);
    };

    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        c.settings.verbose = verbose;
        const FlowResult result = c.solve();
        ASSERT_EQ(result.kon(), FlowOutcome::Done);
        EXPECT_NEAR(result.nodes[1].umod, voltageBehind(115, {10, 20}, {20, 10}), 0.01);
        EXPECT_DOUBLE_EQ(lossRow(result, "Север, 110 кВ").p_nag, 20);
        // Node 5 has no load but hangs on node 3, which has one, so it counts. Node 6 stands alone
        // with nothing on it and does not.
        EXPECT_EQ(result.leftOut.numbers(), (std::vector{3, 4, 5, 7}));
        EXPECT_THAT(result.log, IsSupersetOf({leftOut(3), leftOut(4), leftOut(5), leftOut(7)}));
        EXPECT_EQ(result.log.contains(leftOut(6)), verbose);
        ASSERT_GE(result.log.size(), 2);
        // The line before the last, as the supply from the balancing nodes closes the log. Nodes 3
        // and 4 give 2 + 1.5 = 3.5 MW and 1 + 0.5 = 1.5 Mvar.
        EXPECT_EQ(
            result.log[result.log.size() - 2],
            "Из расчета исключено узлов, не связанных с БУ: 4 (нагрузка 3.5 МВт, 1.5 Мвар; генерация 30 МВт, 8 Мвар)");
    }

    // With every load and generation in the parts left out at zero, nothing is lost and there is
    // nothing to sum up. The settings are still verbose from the last pass of the loop, so the
    // summary is absent even from the fuller log.
    c.nodes[6].p_gen = c.nodes[6].q_gen = 0;
    c.nodes[2].p_load = c.nodes[2].q_load = c.nodes[3].p_load = c.nodes[3].q_load = 0;
    const FlowResult unloaded = c.solve();
    EXPECT_TRUE(unloaded.leftOut.empty());
    EXPECT_FALSE(
        std::ranges::any_of(unloaded.log, [](const QString& line) { return line.contains("исключено"); }));
}

} // namespace
} // namespace tiz::tizoc
