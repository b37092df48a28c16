/*
 * These tests cover the branch parameters and the upkeep of the branch table. ras_rx and
 * recalculateIfMarked derive resistance, reactance and conductances from mark, length and
 * catalogue; restoreMark goes the other way and estimates the mark from the parameters. Both
 * calculations return a refusal text, empty on success, and a refused branch must stay exactly as
 * it was. The upkeep tests apply the same functions to the whole table and check how the refusals
 * are gathered into one message.
 */
#include "tizoc/core/branches/insulation.h"
#include "tizoc/core/branches/parameters.h"
#include "tizoc/core/branches/restoration.h"
#include "tizoc/core/branches/upkeep.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

#include "gmock/gmock.h"

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

const Catalogues& catalogues() {
    // Small catalogue with planned gaps: АС-120 has no reactance, "Провод" is known at 110 kV
    // only, and "ТДТН-Н" has no rated power. Wire values are per kilometre, and the field before
    // the cable flag is the insulation loss.
    static const Catalogues all({{"АС-240", 0.12, 0.405, 240, 2.81, 0, false, "110"},
                                 {"Провод", 0.3, 0.4, 95, 2.7, 0, false, "110"},
                                 {"АС-120", 0.25, 0, 120, 2.7, 0, false, "110"},
                                 {"АС-70", 0.428, 0.444, 70, 2.55, 0, false, "35"},
                                 {"Кабель", 0.2, 0.1, 150, 100, 1.5, true, "10"}},
                                {{"ТРДН", 25000, 2.54, 55.9, 27, 175, "110"},
                                 {"А-дальний", 16000, 2.8, 60, 0, 0, "110"},
                                 {"ТДТН-Н", 0, 1.5, 35.7, 0, 0, "110"}});
    return all;
}

// The class defaults to 110, which most catalogue rows here belong to; tests pass another one to
// provoke a miss or a fallback.
Branch marked(Branch branch, const QString& mark, double length, const QString& classText = "110") {
    branch.marka = mark;
    branch.dlina = length;
    branch.unom = classText;
    return branch;
}

// Drops the returned refusal, so it suits cases where the changed branch itself is the result. The
// argument is a copy and the caller's branch stays untouched.
template <class Change>
Branch after(Change change, Branch branch, const Catalogues& from = catalogues()) {
    (void)change(branch, from);
    return branch;
}

TEST(Parameters, ALineAddsUpTheSectionsThatAreInTheCatalogueOfItsClass) {
    // The main mark is blank, so its 5 km must not count; the two sections give 4 + 6 = 10 km.
    Branch composite = marked(line(1, 2), " ", 5, "");
    composite.mark1 = composite.mark3 = "Провод";
    composite.dlin1 = 4;
    composite.dlin3 = 6;
    composite = after(ras_rx, composite);
    // A branch without a class gets 110, and the wires are then looked up in that class.
    EXPECT_EQ(composite.unom, "110");
    // 10 km x 0.3, x 0.4 and x -2.7 give 3, 4 and -27.
    EXPECT_DOUBLE_EQ(composite.r_vet, 3);
    EXPECT_DOUBLE_EQ(composite.x_vet, 4);
    EXPECT_DOUBLE_EQ(composite.b_vet, -27);
    // The section belongs to the main mark, which is blank, so it stays zero although the other
    // sections have a wire.
    EXPECT_EQ(composite.s_prov, 0);

    const Branch cable = after(ras_rx, marked(line(1, 2), "Кабель", 2, " 10"));
    // 2 km x 1.5 kW at 10 kV: 3 kW / 10^2 kV^2 is 30 microsiemens. The class " 10" is found as
    // "10" despite the space.
    EXPECT_DOUBLE_EQ(cable.g_vet, 30);
    EXPECT_EQ(cable.s_prov, 150);
}

TEST(Parameters, ATransformerBecomesOneUnitOfItsMark) {
    const Branch unit = after(ras_rx, marked(transformer(1, 2, 0.1), "ТРДН", 2));
    EXPECT_NEAR(unit.b_vet, 13.02, 0.005);
    EXPECT_NEAR(unit.g_vet, 2.01, 0.005);
    // The two units entered are not paralleled: reactance is that of one unit, and the count is
    // set to 1 to agree with it.
    EXPECT_EQ(unit.x_vet, 55.9);
    EXPECT_EQ(unit.dlina, 1);
    // A catalogue row without rated power, as for the star branch of a three-winding unit, counts
    // as no unit.
    EXPECT_EQ(after(ras_rx, marked(transformer(1, 2, 0.1), "ТДТН-Н", 1)).dlina, 0);
}

TEST(Parameters, AMarkThatIsNotInTheCatalogueOfItsClassLeavesTheBranchAsItWasAndIsNamed) {
    // The old parameters are non-zero so that any partial recalculation would show. Here the main
    // mark is missing while the first section is known.
    Branch composite = marked(line(1, 2, 1.2255, 3.164, -110.75), "АС-185", 7);
    composite.mark1 = "АС-240";
    composite.dlin1 = 1.5;
    composite.s_prov = 185;
    // The main mark is found and the third section is not. The sum must not be stored before the
    // last section has been looked up.
    Branch lastGone = marked(line(1, 2, 3, 4, -27), "Провод", 10);
    lastGone.mark3 = "АС-185";
    lastGone.dlin3 = 0.5;
    const struct {
        Branch branch;
        QString refusal;
    } cases[]{
        {marked(line(1, 2, 2.916, 7.434, -49.5), "АС-185", 18),
         "Провод АС-185 (110 кВ) не найден в справочнике"},
        {composite, "Провод АС-185 (110 кВ) не найден в справочнике"},
        {lastGone, "Провод АС-185 (110 кВ) не найден в справочнике"},
        // The class decides: this wire is known at 110 kV only.
        {marked(line(1, 2, 3, 4, -27), "Провод", 10, "35"), "Провод Провод (35 кВ) не найден в справочнике"},
        {marked(transformer(1, 2, 0.1, 3, 40), "Другой", 2),
         "Трансформатор Другой (110 кВ) не найден в справочнике"},
    };
    for (const auto& [branch, refusal] : cases) {
        SCOPED_TRACE(refusal.toStdString());
        // Both entry points have to refuse with the same text, each on a fresh copy.
        for (const auto calculate : {ras_rx, recalculateIfMarked}) {
            Branch calculated = branch;
            EXPECT_EQ(calculate(calculated, catalogues()), refusal);
            EXPECT_TRUE(calculated == branch);
        }
    }
}

TEST(Parameters, AMarkLeftInASectionOfNoLengthDoesNotMatter) {
    // The section form offers no empty mark, so a section is done away with by its length.
    Branch shortened = marked(line(1, 2), "Провод", 10);
    shortened.mark1 = "АС-185";
    shortened.dlin1 = 0;
    for (const auto calculate : {ras_rx, recalculateIfMarked}) {
        Branch calculated = shortened;
        EXPECT_EQ(calculate(calculated, catalogues()), "");
        // The result is that of the main mark alone, 10 km of "Провод", with its section of 95.
        EXPECT_EQ(std::tuple(calculated.r_vet, calculated.x_vet, calculated.b_vet, calculated.s_prov),
                  std::tuple(3.0, 4.0, -27.0, 95.0));
    }
}

TEST(Parameters, ABranchWithoutMarksIsZeroedOnlyWhenALineIsAskedFor) {
    const Branch unmarked = marked(line(1, 2, 3, 4, -27), "", 10);
    Branch calculated = unmarked;
    // Asked for directly, a line with no mark is a line of zero parameters, whatever it had
    // before.
    EXPECT_EQ(ras_rx(calculated, catalogues()), "");
    EXPECT_EQ(std::tuple(calculated.r_vet, calculated.x_vet, calculated.b_vet), std::tuple(0.0, 0.0, 0.0));
    calculated = unmarked;
    // In a recalculation of many branches the missing mark means that the parameters were typed in
    // by hand, so they are kept.
    EXPECT_EQ(recalculateIfMarked(calculated, catalogues()), "");
    EXPECT_TRUE(calculated == unmarked);

    // A transformer without a mark keeps its parameters with both functions, unlike the line
    // above.
    const Branch unit = marked(transformer(1, 2, 0.1, 3, 40), " ", 2);
    for (const auto calculate : {ras_rx, recalculateIfMarked}) {
        calculated = unit;
        EXPECT_EQ(calculate(calculated, catalogues()), "");
        EXPECT_TRUE(calculated == unit);
    }
}

TEST(Parameters, ANegativeLengthOrCatalogueValueLeavesTheBranchAsItWas) {
    // Each row has one negative value. The first and the fourth have it in the reactance, which is
    // allowed; the other four must be refused.
    const Catalogues spoilt({{"Провод", 0.3, -0.4, 95, 2.7, 0, false, "110"},
                             {"Обратный", -0.3, 0.4, 95, 2.7, 0, false, "110"},
                             {"Без емкости", 0.3, 0.4, 95, -2.7, 0, false, "110"}},
                            {{"Звезда", 0, 1.5, -5, 0, 0, "110"},
                             {"Отрицательный", 25000, -2.54, 55.9, 27, 175, "110"},
                             {"Без потерь", 25000, 2.54, 55.9, -27, 175, "110"}});
    // The mark is unknown as well, but the length is reported, so lengths are checked before the
    // catalogue is searched. The main mark counts as the first section, which makes dlin2 the
    // third.
    Branch third = marked(line(1, 2), "Провод", 1);
    third.mark2 = "Неизвестный";
    third.dlin2 = -2;
    const struct {
        Branch branch;
        QString refusal;
    } cases[]{
        {marked(line(1, 2), "Провод", -10), "Для ветви 1 - 2 задано отрицательное значение: длина = -10"},
        {third, "Для ветви 1 - 2 задано отрицательное значение: длина 3-го участка = -2"},
        {marked(line(1, 2), "Обратный", 10),
         "В справочнике для провода Обратный (110 кВ) задано отрицательное "
         "значение: удельное активное сопротивление = -0.3"},
        {marked(line(1, 2), "Без емкости", 10),
         "В справочнике для провода Без емкости (110 кВ) задано "
         "отрицательное значение: удельная емкостная проводимость = -2.7"},
        {marked(transformer(1, 2, 0.1), "Отрицательный", 1),
         "В справочнике для трансформатора Отрицательный (110 кВ) задано отрицательное значение: активное "
         "сопротивление = -2.54"},
        {marked(transformer(1, 2, 0.1), "Без потерь", 1),
         "В справочнике для трансформатора Без потерь (110 кВ) задано отрицательное значение: активные потери "
         "холостого хода = -27"},
    };
    for (const auto& [branch, refusal] : cases) {
        SCOPED_TRACE(refusal.toStdString());
        for (const auto calculate : {ras_rx, recalculateIfMarked}) {
            Branch calculated = branch;
            // The text names the branch when its own length is wrong, and the catalogue row when
            // the fault lies there.
            EXPECT_EQ(calculate(calculated, spoilt), refusal);
            EXPECT_TRUE(calculated == branch);
        }
    }

    // The star branch of a three-winding transformer and a wire of series compensation have a negative X.
    EXPECT_DOUBLE_EQ(after(ras_rx, marked(line(1, 2), "Провод", 10), spoilt).x_vet, -4);
    EXPECT_DOUBLE_EQ(after(ras_rx, marked(transformer(1, 2, 0.1), "Звезда", 1), spoilt).x_vet, -5);
}

TEST(Restoration, EstimatesTheMakeOfALine) {
    struct Case {
        const char* what;
        Branch given;
        const char* mark;
        double section, length, r, x;
    };
    // Close to 25 km of АС-240: 0.12 ohm per km gives about 3 ohm and 0.405 about 10.
    const Branch typical = line(1, 2, 3.06, 10.25, -65);
    // The length comes from the reactance: by the catalogue 10.25 / 0.405, and by the usual 0.41
    // ohm per km, where the wire is missing or has no reactance, 10.25 / 0.41 = 25. An entered
    // length that fits is kept, such as 24. Without a reactance the resistance decides: 5 / 0.25 =
    // 20 km. A negative reactance gives no length, so it becomes 0.
    const Case cases[]{
        {"catalogue wire", typical, "АС-240", 240, 10.25 / 0.405, 3.06, 10.25},
        {"no such wire", marked(typical, "", 0, "150"), "АС-240", 240, 25, 3.06, 10.25},
        {"entered length fits", marked(typical, "", 24), "АС-240", 240, 24, 3.06, 10.25},
        {"busbar link", line(1, 2), "ШС", 900, 0, 0, 0},
        {"no resistance, wire without reactance", line(1, 2, 0, 10.25, -65), "АС-120", 120, 25,
         31.0 / 120 * 25, 10.25},
        {"no reactance", line(1, 2, 5, 0, -52), "АС-120", 120, 20, 5, 20 * 0.41},
        {"two circuits", line(1, 2, 2.5, 5.125, -130), "2*АС-150", 150, 25, 2.5, 5.125},
        {"series compensation", marked(line(1, 2, 3.06, -10.25, 0), "", 0, "35"), "2*АС-70", 70, 0, 3.06,
         -10.25},
        {"series compensation without resistance", marked(line(1, 2, 0, -10.25, 0), "", 0, "35"), "АС-70", 70,
         0, 0, -10.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parameters that were given must come back unchanged; just a missing resistance or
        // reactance is filled in, such as 31 / 120 x 25 or 20 x 0.41.
        const Branch restored = after(restoreMark, c.given);
        EXPECT_EQ(restored.marka, c.mark);
        EXPECT_EQ(restored.s_prov, c.section);
        EXPECT_NEAR(restored.dlina, c.length, 1e-9);
        EXPECT_NEAR(restored.r_vet, c.r, 1e-9);
        EXPECT_NEAR(restored.x_vet, c.x, 1e-9);
    }
}

TEST(Restoration, TakesTheTransformerOfTheNarrowestBand) {
    // 2.6 and 57 lie within about 3 % of ТРДН with 2.54 and 55.9, and 5 to 7 % from the other
    // candidate with 2.8 and 60.
    const Branch found = after(restoreMark, transformer(1, 2, 0.1, 2.6, 57));
    EXPECT_EQ(found.marka, "ТРДН");
    EXPECT_EQ(found.s_prov, 25000);
    EXPECT_EQ(found.dlina, 1);
    // No unit comes near 20 and 500 ohm, so the old mark and count are cleared instead of being
    // left to contradict the parameters.
    const Branch lost = after(restoreMark, marked(transformer(1, 2, 0.1, 20, 500), "ТРДН", 1));
    EXPECT_EQ(lost.marka, "");
    EXPECT_EQ(lost.dlina, 0);
}

TEST(Insulation, FillsOnlyCablesThatLackIt) {
    struct Case {
        const char* unom;
        double section;
        bool cable;
        double given, expected;
    };
    // Values exist for certain classes and sections only: at 110 kV a section of 2000 is covered
    // and 2001 is not. A wire that is no cable stays at zero, and a value already entered, the 1
    // in the last case, is kept.
    for (const Case& c : {Case{"20", 30, true, 0, 3.62 / 24},
                          {"110", 2000, true, 0, 200.0 / 24},
                          {"110", 2001, true, 0, 0},
                          {"6.3", 300, true, 0, 0},
                          {"3.0", 50, true, 0, 0},
                          {"20", 30, false, 0, 0},
                          {"20", 30, true, 1, 1}}) {
        // Initialised by position: the fourth field is the section and the sixth the insulation
        // loss that is to be filled.
        Wire wire{"", 0, 0, c.section, 0, c.given, c.cable, c.unom};
        fillInsulationLosses(wire);
        EXPECT_DOUBLE_EQ(wire.izol, c.expected) << c.unom << " kV, " << c.section;
    }
}

struct BranchUpkeep : testing::Test, TestFolder {};

TEST_F(BranchUpkeep, GivesMissingClassesAndCountsAndNumbersLiveRows) {
    Branch rated = transformer(2, 1, 0.1);
    rated.s_prov = 6300;
    // Node 9 is not in the table, so the two lines to it test a missing end node and a missing
    // start node.
    setNetwork({{loadNode(1, 10.5), loadNode(2, 1150)},
                {line(1, 2), marked(line(1, 9), "", 0, ""), marked(line(9, 1), "", 0, "кВ"),
                 marked(rated, "", 0, "0")}});
    // Row ids survive the removal, so the remaining branches are still 2, 3 and 4.
    tables.vtv.remove(1);
    prepareBranches(tables);
    // The class follows the start node: 10.5 kV gives 11. With node 9 as the start there is
    // nothing to go by and 35 is used; 1150 kV ends at the highest class, 750.
    EXPECT_EQ(tables.vtv[2].unom, " 11");
    EXPECT_EQ(tables.vtv[3].unom, " 35");
    EXPECT_EQ(tables.vtv[4].unom, "750");
    // A rated transformer without a count becomes one unit.
    EXPECT_EQ(tables.vtv[4].dlina, 1);
    // Numbers run over the live rows, so row 4 is the third branch.
    EXPECT_EQ(tables.vtv[4].npl, 3);
}

TEST_F(BranchUpkeep, ChecksMidpoints) {
    // Node 11 is the midpoint: a sound one has a high side with ratio 1 and two lower sides, which
    // makes three transformer branches and no line.
    const Branch medium = transformer(11, 12, 0.33);
    const Branch low = transformer(11, 13, 0.1);
    const Branch high = transformer(10, 11, 1);
    // The node numbers are padded to a fixed width, so the spaces are part of the expected text.
    const QString error = "***ОШИБКА! Ветвь      10      11 средняя точка тр-ра связана ";
    const std::pair<std::vector<Branch>, QString> cases[]{
        {{high, medium, low}, ""},
        {{high, medium, low, line(11, 14)}, error + "с ВЛ"},
        {{high, medium, low, low}, error + "более чем с тремя узлами"},
        {{high, medium}, error + "только с двумя узлами"},
        {{high}, error + "только с одним узлом"},
        {{transformer(11, 10, 1), medium, low},
         "Ветвь      11      10 проведена замена начального и конечного узлов"},
    };
    for (const auto& [branches, message] : cases) {
        setNetwork({{}, branches});
        // Previews pile up between cases, and one left from an earlier case would spoil the check
        // below.
        user.previews.clear();
        checkMidpoints(context);
        EXPECT_EQ(tables.err_tab.isEmpty() ? QString() : tables.err_tab[1].name, message);
        // The error list is shown exactly when it has something to say; the swap of ends is
        // reported as well, although it is already carried out.
        EXPECT_EQ(user.previews.empty(), message.isEmpty());
        // Holds for the reversed branch too: 11-10 was turned round so that it starts at the high
        // side.
        EXPECT_EQ(tables.vtv[1].nvn, 10);
    }
}

TEST_F(BranchUpkeep, RecalculatingAllNamesEachReasonOnceAndLeavesThoseBranches) {
    // The row is added to the catalogue of the folder, so two branches can share one reason while
    // each wrong length is a reason of its own.
    tables.kat_lines.append({"Испорченный", -0.1, 0.4, 95, 2.7, 0, false, "110"});
    const std::vector<Branch> given{marked(line(1, 2), "АС-300", 10), marked(line(2, 3), "АС-300", -10),
                                    marked(line(3, 4), "АС-300", -5), marked(line(4, 5), "Испорченный", 1),
                                    marked(line(5, 6), "Испорченный", 2)};
    setNetwork({{}, given});
    // Refused branches don't make the run fail: it returns true and the good branch is calculated,
    // 10 km giving 0.98 ohm.
    EXPECT_TRUE(recalculateAllBranches(context));
    EXPECT_DOUBLE_EQ(tables.vtv[1].r_vet, 0.98);
    // Ids count from 1 and the given list from 0. Even the negative length is left for the user to
    // correct.
    for (RowId id = 2; id <= 5; ++id) {
        const Branch& kept = tables.vtv[id];
        EXPECT_EQ(std::tuple(kept.r_vet, kept.x_vet, kept.b_vet, kept.s_prov, kept.dlina),
                  std::tuple(given[id - 1].r_vet, given[id - 1].x_vet, given[id - 1].b_vet, 0.0,
                             given[id - 1].dlina));
    }
    // One message carries the reasons. A length error already names its branch, so just the shared
    // catalogue error has a list of branches added.
    EXPECT_THAT(user.messages,
                ElementsAre("Для ветви 2 - 3 задано отрицательное значение: длина = -10.\n"
                            "Для ветви 3 - 4 задано отрицательное значение: длина = -5.\n"
                            "В справочнике для провода Испорченный (110 кВ) задано отрицательное значение: "
                            "удельное активное сопротивление = -0.1 (ветви 4 - 5, 5 - 6).\n"
                            "Параметры этих ветвей не пересчитаны."));

    // With a single refused branch the list and the closing line have to switch to the singular.
    setNetwork({{}, {given[0], given[3]}});
    user.messages.clear();
    EXPECT_TRUE(recalculateAllBranches(context));
    EXPECT_THAT(user.messages,
                ElementsAre("В справочнике для провода Испорченный (110 кВ) задано отрицательное значение: "
                            "удельное активное сопротивление = -0.1 (ветвь 4 - 5).\n"
                            "Параметры этой ветви не пересчитаны."));
}

TEST_F(BranchUpkeep, AMarkGoneFromTheCatalogueKeepsItsBranchesAndNamesThem) {
    // Only the 110 kV row goes; the same mark in another class would not help branches of 110 kV.
    for (const RowId id : tables.kat_lines.ids()) {
        if (tables.kat_lines[id].name == "АС-185" && tables.kat_lines[id].unom == "110")
            tables.kat_lines.remove(id);
    }
    Branch composite = marked(line(108, 110, 1.2255, 3.164, -110.75), "АС-185", 7);
    composite.mark1 = "АПвП-500";
    composite.dlin1 = 1.5;
    // The first two branches use the removed mark, alone and with a section, and the third shows
    // that the rest of the table is still calculated.
    const std::vector<Branch> given{marked(line(104, 108, 2.916, 7.434, -49.5), "АС-185", 18), composite,
                                    marked(line(1, 2), "АС-300", 10)};
    setNetwork({{}, given});
    // Compares with the given list instead of a snapshot, so the same check serves after the full
    // run and after the single one.
    const auto expectKept = [&] {
        for (RowId id = 1; id <= 2; ++id) {
            const Branch& kept = tables.vtv[id];
            EXPECT_EQ(std::tuple(kept.r_vet, kept.x_vet, kept.b_vet, kept.g_vet, kept.s_prov, kept.dlina),
                      std::tuple(given[id - 1].r_vet, given[id - 1].x_vet, given[id - 1].b_vet,
                                 given[id - 1].g_vet, given[id - 1].s_prov, given[id - 1].dlina));
        }
    };

    EXPECT_TRUE(recalculateAllBranches(context));
    expectKept();
    EXPECT_DOUBLE_EQ(tables.vtv[3].r_vet, 0.98);
    EXPECT_THAT(user.messages, ElementsAre("Провод АС-185 (110 кВ) не найден в справочнике (ветви 104 - 108, "
                                           "108 - 110).\nПараметры этих ветвей не пересчитаны."));

    user.messages.clear();
    // For one branch picked by the user the text leaves out the ends.
    recalculateBranch(context, 2);
    expectKept();
    EXPECT_THAT(user.messages, ElementsAre("Провод АС-185 (110 кВ) не найден в справочнике.\n"
                                           "Параметры ветви не рассчитаны."));
}

TEST_F(BranchUpkeep, NamesOnlyUnnamedBranches) {
    Branch named = line(1, 2);
    named.name_vet = "Своя";
    // Besides the named branch there is one with both nodes known, one without its start and one
    // without its end.
    setNetwork({{loadNode(1), loadNode(2)}, {named, line(1, 2), line(9, 2), line(1, 9)}});
    go_nazv(context);
    QStringList names;
    for (const Branch& branch : tables.vtv)
        names << branch.name_vet;
    // A missing start drops the dash as well, while a missing end leaves it hanging; the name
    // entered by hand stays.
    EXPECT_THAT(names, ElementsAre("Своя", "Узел 1-Узел 2", "Узел 2", "Узел 1-"));
}

} // namespace
} // namespace tiz::tizoc
