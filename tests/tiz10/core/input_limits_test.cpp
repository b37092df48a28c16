/*
 * Fills rows with negative numbers and compares the text that negativeInput() yields for them, in
 * the form "name = value", with the expected one. The first test takes network and load rows, the
 * second catalogue rows.
 */
#include "tiz10/core/input_limits.h"

#include <gtest/gtest.h>

namespace tiz::tiz10 {
namespace {

// An empty string stands for an accepted row, so accepted and refused rows fit in one table of
// string pairs.
QString complaint(const std::optional<NegativeValue>& negative) {
    return negative ? negative->text() : QString();
}

TEST(InputLimits, OnlyAGeneratingLineAndATangentMayBeNegative) {
    FeederSection line, transformer, ownGraph;
    line.dl = -0.85;
    transformer.tip_el = ownGraph.tip_el = ElementKind::Transformer;
    transformer.k_zapol = ownGraph.k_zapol = -0.5; // given by the feeder unless the substation has its own
    // The two transformer sections differ in this flag alone: with it the same -0.5 is reported,
    // without it the row passes.
    ownGraph.ind_graf = true;
    Line04 generating;
    generating.wp = -2;
    generating.tg = -0.4;
    Line04 counted;
    counted.kol_vo = -3;
    Feeder feeder;
    feeder.k_zapr = -1.1;
    Centre centre;
    centre.ener_stor = -210;
    LoadGraph graph;
    // The index counts from zero and the report from one, so stup[23] is named "ступень 24".
    graph.stup[23] = -5;

    const std::pair<QString, QString> cases[]{
        {complaint(negativeInput(line)), "длина = -0.85"},
        {complaint(negativeInput(transformer)), ""},
        {complaint(negativeInput(ownGraph)), "коэффициент заполнения графика = -0.5"},
        {complaint(negativeInput(generating)), ""},
        {complaint(negativeInput(counted)), "количество линий = -3"},
        {complaint(negativeInput(feeder)), "коэффициент формы графика = -1.1"},
        {complaint(negativeInput(centre)), "отпуск в абонентские фидеры = -210"},
        {complaint(negativeInput(graph)), "ступень 24 = -5"},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(found, expected);
}

TEST(InputLimits, OnlyTheReactancesOfTheCataloguesMayBeNegative) {
    const Wire capacitor{.zx = -0.4}, wire{.zr = 0.85, .s_prov = 35, .idop = -175};
    const Transformer starBranch{.r_t = 1.2, .x_t = -3.5}, transformer{.s_tr = 400, .qx = -8.4};
    // The third wire holds two negative values, and the report names zr = -1.5 rather than s_prov
    // = -35. A negative zx or x_t passes, a negative qx does not.
    const std::pair<QString, QString> cases[]{
        {complaint(negativeInput(capacitor)), ""},
        {complaint(negativeInput(wire)), "допустимый ток = -175"},
        {complaint(negativeInput(Wire{.zr = -1.5, .s_prov = -35})), "активное сопротивление = -1.5"},
        {complaint(negativeInput(starBranch)), ""},
        {complaint(negativeInput(transformer)), "реактивные потери холостого хода = -8.4"},
        {complaint(negativeInput(Transformer{.s_tr = -400})), "мощность = -400"},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(found, expected);
}

} // namespace
} // namespace tiz::tiz10
