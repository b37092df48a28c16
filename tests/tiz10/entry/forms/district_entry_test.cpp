/*
 * Drives the window in which a whole district's energies and tangents are typed into linked lists
 * of centres, feeders, transformers and 0.4 kV lines. The tests first extend the fixture's tables,
 * then pass a script to inForm, which runs it inside the modal window. Checks within the script
 * look at the lists, and those after it at the rows that were stored.
 */
#include "tiz10/entry/forms/entry_fixture.h"

#include "tiz10/entry/forms/entry_windows.h"

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

struct DistrictEntry : EntryFixture {
    // The script is registered before the window opens, because a modal window has to be worked
    // while the call that opened it is still running.
    void inForm(const KeyChain& entered, const std::function<void(Window&)>& script) {
        context().current = pathOf(tables(), entered);
        ui().inModal(window::districtEntry, script);
        shell().open(window::districtEntry);
    }

    std::vector<double> tangents() {
        std::vector<double> all;
        for (const Line04& row : tables().fid04)
            all.push_back(row.tg);
        return all;
    }
};

TEST_F(DistrictEntry, ListsFollowTheCurrentCentreAndFeeder) {
    addFeeder(tables(), addCentre(tables(), district), {transformer(0, 1)});
    addCentre(tables(), district);
    rowOf(tables().fid04, line).wp = 4;
    inForm(district, [&](Window& form) {
        form.press("14");
        EXPECT_TRUE(form.fitsScreen());
        GridDriver feeders = form.grid("fider"), transformers = form.grid("uch_fid");
        transformers.enter(0, "W, т. кВт·ч", "35,5");
        feeders.click(0, "Гр.");
        // A factor above 1 is cut to 1, zero is kept, and the minus of -0.1 is refused, which
        // leaves 0.1.
        for (const auto& [typed, kept] : {std::pair{"1.2", "1"}, {"0", "0"}, {"-0.1", "0.1"}}) {
            feeders.enter(0, "Кз/Кф", typed);
            EXPECT_EQ(feeders.text(0, "Кз/Кф"), kept);
        }
        EXPECT_EQ(feeders.text(0, "W04,т.кВтч"), "");
        form.grid("fid04").type(0, "W, т. кВт·ч", "6");
        // Here a tangent is doubtful from 1.5 on, not only above it.
        feeders.click(0, "Q");
        for (GridDriver list : {form.grid("zentr"), feeders})
            for (const auto& [tangent, red] : {std::pair{"1.49", false}, {"1.5", true}}) {
                list.enter(0, "tg Ф", tangent);
                EXPECT_EQ(list.background(0, "tg Ф") == Qt::red, red) << tangent;
            }

        form.grid("zentr").select(1);
        EXPECT_TRUE(form.shows("Информация по фидерам: ЦП ЦП 2"));
        EXPECT_EQ(std::tuple(feeders.rowCount(), transformers.rowCount()), std::tuple(1, 0));
        // The third centre has no feeder, so a sum of 0 proves both lists empty.
        form.grid("zentr").select(2);
        EXPECT_EQ(feeders.rowCount() + form.grid("fid04").rowCount(), 0);
    });
    // Rows 1 and 2 of the fixture are wires, so the first transformer in the list is row 3 of the
    // table.
    EXPECT_EQ(tables().uch_fid[3].nagr, 35.5);
    EXPECT_EQ(rowOf(tables().fid04, line).wp, 6);
}

TEST_F(DistrictEntry, EnergiesAreTypedOneAfterAnother) {
    for (int i = 0; i < 3; ++i)
        addLine(tables(), feeder, {}, [](Line04& row) { row.wp = 1; });
    inForm(district, [&](Window& form) {
        GridDriver lines = form.grid("fid04");
        lines.type(0, "W, т. кВт·ч", "5");
        ui().key("Return");
        ui().type("0");
        form.press("12");
        EXPECT_EQ(lines.currentRow(), 1); // the line without energy has left the list
        lines.type(1, "W, т. кВт·ч", "7");
    });
    std::vector<double> energies;
    for (const Line04& row : tables().fid04)
        energies.push_back(row.wp);
    // The fixture's own line has no energy and was never listed, so the 5 went to the second row
    // of the table. Return led to the third, which left the list with its 0, and list row 1 then
    // meant the fourth, which took the 7.
    EXPECT_THAT(energies, ElementsAre(0, 5, 0, 7));
}

TEST_F(DistrictEntry, CommonValuesGoToTheCentreOrTheDistrict) {
    addLine(tables(), addFeeder(tables(), centre));
    addLine(tables(), addFeeder(tables(), addCentre(tables(), district)));
    addLine(tables(), addFeeder(tables(), addCentre(tables(), addDistrict(tables()))));
    rowOf(tables().fid04, line).wp = -4;
    inForm(district, [&](Window& form) {
        form.enter("tg", "0.25");
        user().answers = {Answer::Cancel};
        form.press("Ввести#3");
        EXPECT_EQ(form.grid("fid04").rowCount(), 1);
        form.press("Ввести#3");
        // The centre's two lines take 0.25, one from each of its feeders. The line of another
        // centre and that of another district keep 0.6.
        EXPECT_THAT(tangents(), ElementsAre(0.25, 0.25, 0.6, 0.6));
        EXPECT_EQ(form.grid("fid04").rowCount(), 0);

        // With the whole district chosen, the other centre's line follows too, but the other
        // district's does not.
        form.press("Применить ко всему РЭС");
        form.press("Ввести#3");
        EXPECT_THAT(tangents(), ElementsAre(0.25, 0.25, 0.25, 0.6));
    });
    inForm(addDistrict(tables()), [&](Window& empty) {
        // The common value outlives the window and is offered again for another district. With no
        // lines to fill there, the button asks nothing.
        EXPECT_EQ(empty.text("tg"), "0.25");
        user().questions.clear();
        empty.press("Ввести#2");
        EXPECT_TRUE(user().questions.isEmpty());
    });
}

} // namespace
} // namespace tiz::tiz10
