/*
 * Tests the entry cards for nodes and branches, the three-winding transformer and the searches,
 * without any windows. A card loads a table row into a draft, the test edits the draft, and a save
 * either writes it or refuses it. Results are read back from the tables, from the editor's undo
 * journal and from the statuses and questions recorded for the user. Unless a test opens a network
 * of its own, numbers refer to the fixture's chain: nodes 1 to 4, and branches 1-2, 2-3 and 3-4 as
 * rows 1 to 3.
 */
#include "tizoc/diagram/diagram_fixture.h"
#include "tizoc/diagram/edits/branch_entry.h"
#include "tizoc/diagram/edits/node_entry.h"
#include "tizoc/diagram/edits/three_winding.h"
#include "tizoc/diagram/search.h"

namespace tiz::tizoc {
namespace {

// The cards are members, so they are built on the editor before the constructor body opens the
// chain. Load a card only after the chain is open, because openChain replaces the rows.
struct Cards : DiagramFixture {
    Cards() { openChain(); }

    // Reloads the row on each call, so an earlier draft plays no part and only the number differs
    // from the table. A new number that another node holds asks for a merge, as saveAs(3, 2) does
    // below.
    bool saveAs(int number, int newNumber) {
        nodeCard.load(tables.uzl.find({number}));
        nodeCard.draft().edit().n_uzl = newNumber;
        return nodeCard.save();
    }

    NodeEntry nodeCard{editor};
    BranchEntry branchCard{editor};
};

TEST_F(Cards, SavingANodeRoundsItsVoltageAndRefusesATakenCell) {
    // The stored voltage is put into the table directly and corrected by the save: 8 becomes 10.5
    // and 115 becomes 110, while 1150 is already a class and stays.
    for (const auto& [stored, saved] : {std::pair(1150.0, 1150.0), {8, 10.5}, {115, 110}}) {
        tables.uzl.edit(2).unom = stored;
        EXPECT_TRUE(saveAs(2, 2));
        EXPECT_EQ(node(2).unom, saved);
    }
    nodeCard.load(4);
    // Node 4 stands in (6, 4), so row 2 would put it on node 3 in (6, 2).
    nodeCard.draft().edit().poz_v = 2;
    EXPECT_FALSE(nodeCard.save());
    EXPECT_EQ(user.statuses, QStringList{"Узел с такими координатами уже существует!"});
    EXPECT_EQ(cell(4), (Cell{6, 4}));
    // The last successful save was of a 110 kV node, so 10.5 can only come from the refused card
    // of node 4.
    EXPECT_EQ(punk[state.defaults.nom_unu], 10.5) << "even a refused save sets the next node's class";
}

TEST_F(Cards, RenumberingFollowsIntoTheBranches) {
    EXPECT_FALSE(saveAs(2, 0));
    // Node 4 is of 10.5 kV and node 2 of 110 kV, so taking its number cannot become a merge.
    EXPECT_FALSE(saveAs(2, 4)) << "another voltage";
    // After a refusal the draft shows the node's old number again, not the 4 that was entered.
    EXPECT_EQ(nodeCard.draft().edited().n_uzl, 2);
    // The queued answer serves one question: the first attempt is cancelled, and the second finds
    // the queue empty and goes through.
    user.answers = {Answer::Cancel};
    EXPECT_FALSE(saveAs(2, 20));
    EXPECT_TRUE(saveAs(2, 20));
    EXPECT_EQ(ends(), (Ends{{1, 20}, {20, 3}, {3, 4}}));
}

// An undo step that names a node by number would go wrong once that number changes hands. So each
// case makes one step, renumbers, and checks whether the step survived. Branch 3 joins 3 and 4 and
// does not matter to 2 or 20, but branch 1 ends at node 2. Deleting node 4 leaves its number free,
// and giving it to node 1 would clash with an undo.
TEST_F(Cards, RenumberingEmptiesOnlyAJournalThatHoldsOneOfTheNumbers) {
    const struct {
        const char* what;
        std::function<void(NetworkEditor)> edit;
        int from, to;
        bool kept;
    } cases[] = {
        {"a move",
         [](NetworkEditor edits) {
             // A move is kept even though it concerns the renumbered node itself.
             edits.moveNodes({2}, {0, 1});
         },
         2, 20, true},
        {"a deleted branch elsewhere", [](NetworkEditor edits) { edits.deleteBranch(3); }, 2, 20, true},
        {"a deleted branch at the node", [](NetworkEditor edits) { edits.deleteBranch(1); }, 2, 20, false},
        {"a deleted node of the new number", [](NetworkEditor edits) { edits.deleteFragment({4}); }, 1, 4,
         false},
        {"an end moved to the node", [](NetworkEditor edits) { edits.merge(3, 1); }, 1, 20, false},
    };
    for (const auto& one : cases) {
        // Each case needs the whole chain again, since the one before has deleted or renumbered
        // parts of it.
        openChain();
        one.edit(editor.editor());
        saveAs(one.from, one.to);
        EXPECT_EQ(editor.journal().canUndo(), one.kept) << one.what;
    }
}

// Giving node 3 the number 2 joins the two nodes. Branch 2-3 would become 2-2 and is dropped, and
// 3-4 becomes 2-4. A single undo must bring back the node, the dropped branch and the moved end
// together.
TEST_F(Cards, AMergeDropsTheJoiningBranchInItsStep) {
    EXPECT_TRUE(saveAs(3, 2));
    EXPECT_EQ(user.questions, QStringList{"Объединить узел 2 c узлом 3?"});
    EXPECT_EQ(ends(), (Ends{{1, 2}, {2, 4}}));
    editor.undo();
    EXPECT_EQ(ends(), (Ends{{1, 2}, {2, 3}, {3, 4}}));
    EXPECT_EQ(tables.uzl.count(), 4);
}

TEST_F(Cards, ABranchKeepsWhatHappenedToItWhileItsCardWasOpen) {
    // Each of these stores the draft, so each must combine it with the row as it is now, not as it
    // was at loading.
    const std::function<void()> ways[] = {[&] { branchCard.save(); }, [&] { branchCard.calculate(); },
                                          [&] { branchCard.addParallel(); }};
    for (const auto& store : ways) {
        openChain();
        branchCard.load(1);
        branchCard.draft().edit().name_vet = "Новое имя";
        // These two changes reach the table behind the open card. A store that wrote the whole
        // draft back would lose them.
        tables.vtv.edit(1).text_h = 15;
        tables.vtv.edit(1).tok = 80;
        store();
        EXPECT_EQ(std::tuple(tables.vtv[1].name_vet, tables.vtv[1].text_h, tables.vtv[1].tok),
                  std::tuple("Новое имя", 15, 80));
    }
    // The last way was addParallel, so row 4 is the new circuit. The pair is drawn apart, 5 to
    // either side, and npl of the new one equals its row number.
    EXPECT_EQ(std::tuple(tables.vtv[1].diff_v, tables.vtv[4].diff_v, tables.vtv[4].npl),
              std::tuple(-5, 5, 4));
}

TEST_F(Cards, OnlyAChangeOfShapeCanBeUndone) {
    branchCard.load(1);
    // Switching alone leaves the drawing as it was, so the save adds no undo step.
    branchCard.draft().edit().otkl = 0;
    branchCard.save();
    EXPECT_FALSE(editor.journal().canUndo());

    const Branch before = tables.vtv[1];
    branchCard.load(1);
    Branch& entered = branchCard.draft().edit();
    entered.line_pol = entered.otkl = 1;
    entered.diff_h = -3;
    branchCard.save();
    // Only diff_h was entered; the save itself filled in 20 for both vertical offsets of the newly
    // bent branch.
    EXPECT_EQ(std::tuple(tables.vtv[1].diff_h, tables.vtv[1].diff_v, tables.vtv[1].diff_v2),
              std::tuple(-3, 20, 20));
    editor.undo();
    // Undo restores the whole row, otkl included, and not just the shape.
    EXPECT_EQ(tables.vtv[1], before);
}

TEST_F(Cards, ABranchIsOfferedTheMarksOfItsClassInOrderOfCrossSection) {
    tables.kat_lines.replaceAll({{.name = "АС-150", .s_prov = 150, .unom = "110"},
                                 {.name = "АС-70", .s_prov = 70, .unom = "110"},
                                 {.name = "А-50", .s_prov = 50, .unom = ""},
                                 {.name = "АС-95", .s_prov = 95, .unom = " 35"}});
    // Classes are compared without their padding, so "110 " finds "110" and "35" finds " 35". The
    // marks come by s_prov, 70 before 150, against their order in the table. A blank class offers
    // nothing.
    for (const auto& [unom, marks] : {std::pair("110 ", QStringList{"АС-70", "АС-150"}),
                                      {"35", QStringList{"АС-95"}},
                                      {" ", QStringList{}}}) {
        tables.vtv.edit(1).unom = unom;
        branchCard.load(1);
        EXPECT_EQ(branchCard.marks(), marks) << unom;
    }
}

TEST_F(Cards, OnlyRatioOneTurnsIntoALine) {
    branchCard.load(1);
    branchCard.turnIntoTransformer();
    EXPECT_EQ(tables.vtv[1].kt1, 1);
    // The ratio is changed only in the draft, and that is enough to refuse. Loading again returns
    // to the stored ratio of 1, and the same call then succeeds.
    branchCard.draft().edit().kt1 = 0.5;
    branchCard.turnIntoLine();
    EXPECT_EQ(user.statuses, QStringList{"Невозможно перевести трансформаторную ветвь в линию"});
    branchCard.load(1);
    branchCard.turnIntoLine();
    EXPECT_TRUE(tables.vtv[1].isLine());
    // Branch 3 joins 110 kV to 10.5 kV, so it can only be a transformer.
    branchCard.load(3);
    EXPECT_FALSE(branchCard.mayChangeKind());
}

TEST_F(Cards, AThreeWindingTransformerTakesItsWindingsFromTheCatalogue) {
    tables.kat_tr.replaceAll({{"Т-С", 0, 3, -3, 0, 0, "110"},
                              {"Т-В", 25000, 1, 10, 12.1, 121, "110"},
                              {"Т-Н", 0, 2, 20, 0, 0, "110"}});
    ThreeWinding unit(tables, 2);
    EXPECT_EQ(unit.voltages().back(), 110);
    editor.add(unit);
    // The star adds a midpoint and two outer nodes. With 4 as the highest number they start at the
    // next ten: 10, 11 and 12.
    EXPECT_EQ(ends(), (Ends{{1, 2}, {2, 3}, {3, 4}, {2, 10}, {10, 11}, {10, 12}}));
    const auto parameters = [&](RowId id) {
        return std::array{tables.vtv[id].x_vet, tables.vtv[id].b_vet, tables.vtv[id].kt1};
    };
    using testing::DoubleEq;
    // Branches 4, 5 and 6 are the high, medium and low windings, although the catalogue lists the
    // medium one first. Only the high winding carries b_vet, and the ratios are those of the outer
    // voltages to 110.
    EXPECT_THAT(parameters(4), testing::ElementsAre(10, DoubleEq(9), 1));
    EXPECT_THAT(parameters(5), testing::ElementsAre(-3, 0, DoubleEq(35.0 / 110)))
        << "as a star branch may have";
    EXPECT_THAT(parameters(6), testing::ElementsAre(20, 0, DoubleEq(10.5 / 110)));

    EXPECT_EQ(unit.refusal(), "");
    // A negative resistance is refused, whereas the reactance of -3 went into branch 5 above.
    tables.kat_tr.edit(3).r_t = -2;
    EXPECT_EQ(
        ThreeWinding(tables, 2).refusal(),
        "В справочнике для трансформатора Т-Н (110 кВ) задано отрицательное значение: активное сопротивление = -2");

    ThreeWinding next(tables, 2);
    EXPECT_EQ(next.midpoint, 20);
    // 12 already belongs to a node of the first star, 20 is this unit's own midpoint, and 0 is no
    // number.
    for (const int unusable : {12, 20, 0}) {
        next.low.number = unusable;
        EXPECT_FALSE(next.hasUsableNumbers()) << unusable;
    }
}

// The midpoint goes right below the node, the low side below the midpoint, and the medium side to
// the left. If (9, 5) is taken, the medium side goes right to (11, 5). If (10, 6) is taken, the
// whole block shifts to column 11. In column 1 there is no cell to the left, so the medium side
// goes right again.
TEST_F(Cards, AStarTakesTheFirstFreeBlockBelowItsNode) {
    const struct {
        Cell high, other, midpoint, medium;
    } cases[] = {{{10, 4}, {1, 1}, {10, 5}, {9, 5}},
                 {{10, 4}, {9, 5}, {10, 5}, {11, 5}},
                 {{10, 4}, {10, 6}, {11, 5}, {12, 5}},
                 {{1, 4}, {1, 1}, {1, 5}, {2, 5}}};
    for (const auto& one : cases) {
        open({{placed(loadNode(1), one.high), placed(loadNode(2), one.other)}, {}});
        editor.add(ThreeWinding(tables, 1));
        EXPECT_EQ((std::array{cell(10), cell(11), cell(12)}),
                  (std::array{one.midpoint, one.medium, one.midpoint + Cell{0, 1}}));
    }
}

TEST_F(Cards, SearchesGoOnFromTheLastMatchAndSayWhatIsMissing) {
    NetworkSearch search(editor);
    Browsing& sought = context.browsing;
    tables.uzl.edit(1).name_uz = "Северная";
    tables.uzl.edit(3).name_uz = "Ново-северная";
    // The text is matched without its blanks, in any case and anywhere in the name.
    sought.nazvuv = " СЕВЕР ";
    std::vector<int> found;
    for (int press = 0; press < 4; ++press) {
        search.nodeByName();
        // Clearing nom1 after each press makes a miss show as 0, and shows that the search does
        // not take its place from nom1. The third press runs out of matches and the fourth starts
        // over.
        found.push_back(std::exchange(sought.nom1, 0));
    }
    EXPECT_EQ(found, (std::vector{1, 3, 0, 1}));

    // No ends and no identifier are set yet, so these two calls only ask for them.
    search.branchByEnds();
    search.branchById();
    sought.nom3 = 3;
    search.branchById();
    EXPECT_EQ(std::pair(sought.nom1, sought.nom2), std::pair(3, 4));
    // The swapped ends 4 and 3 still find the branch, as no status is added for them.
    std::swap(sought.nom1, sought.nom2);
    search.branchByEnds();
    sought.nom2 = 1;
    search.branchByEnds();
    EXPECT_EQ(user.statuses, QStringList({"Такого узла нет", "Должны быть заданы начало и конец ветви",
                                          "Должен быть задан идентификатор ветви", "Такой ветви нет"}));
}

} // namespace
} // namespace tiz::tizoc
