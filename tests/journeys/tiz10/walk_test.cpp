// Every control of tiz10 is used, at every level of the navigator.

#include "support/forms/walker.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/core/hierarchy/object_table.h"
#include "tiz10/support/forms/navigator_buttons.h"
#include "tiz10/support/forms/test_program.h"

#include <gtest/gtest.h>

namespace tiz::tiz10 {
namespace {

const KeyChain enterprise{1}, district{1, 1}, centre{1, 1, 1}, feeder{1, 1, 1, 1}, line{1, 1, 1, 1, 1};

// Walks a program that starts with the given content. A second program supplies a demo folder for
// the walker to choose, and quits at once, so only its files are used.
template <FolderContent content>
struct Walk : testing::Test, TestProgram {
    Walk() : TestProgram(content) { other.quit(); }

    void walkInto(const KeyChain& object) {
        // Forgetting first lets the walker use the same windows again for this object.
        walker.forget();
        walker.walkFrom("Вход", [&] { enter(object); });
    }

    /// Uses the navigator's buttons on the object, with a copy of it in the buffer, and deletes it last.
    void walkNavigatorAt(const KeyChain& object) {
        // A walk may move the object away from its key, and then there is nothing to select.
        const auto selectUnlessMoved = [&] {
            if (exists(tables(), object))
                select(object);
        };
        walker.forget();
        select(object);
        navigator().press(copyButton);
        // Deletion is held back in this first walk, so the other buttons still have an object to
        // work on. The second walk no longer excludes it.
        walker.walkWindow(window::navigator, {deleteButton, "Вход", "Показывать линии"}, selectUnlessMoved);
        walker.walkWindow(window::navigator, {"Вход", "Показывать линии"}, selectUnlessMoved);
    }

    void addEmptyObjects() {
        // Each parent is the child made in the pass before, so the loop leaves one object at each
        // level down to the line.
        for (const KeyChain& parent : {enterprise, district, centre, feeder}) {
            select(parent);
            navigator().press(addChildButton);
            ui().key("Return");
        }
    }

    // Must be declared before the walker, whose initialiser reads its path.
    TestProgram other{FolderContent::Demo};
    Walker walker{*this, other.path()};
};

using DemoWalk = Walk<FolderContent::Demo>;
using StarterWalk = Walk<FolderContent::Starter>;

TEST_F(DemoWalk, ReachesEveryWindowAndPrintsEveryReport) {
    for (const KeyChain& object : {district, enterprise, centre, line, feeder})
        walkInto(object);
    walker.printErrorLog();

    // These windows must have appeared at some point during the walks above, in whatever order.
    walker.expectSeen("mainpes mainres enerfid read_arx otpusk zp tkz time_pot read_arl fid fid04 "
                      "uch_fid uzl10 lin04 uch_04 sxema rsxem vv_uzl vv_vtv vv_lin poisku tool_view");
    walker.expectPrinted("poteri potery potsmall potp potres pes04 pot04 sum_fid fid fid04 u_reg uch_fid "
                         "uch_04 err_inf save_err");
}

TEST_F(DemoWalk, UsesTheNavigatorAndTheMenus) {
    walker.walkWindow(window::settings);
    walker.walkCommands();
    // Goes from the line up to the enterprise, because each walk ends by deleting its object and a
    // parent deleted early would take the lower levels with it.
    for (const KeyChain& object : {line, feeder, centre, district, enterprise})
        walkNavigatorAt(object);
    walker.expectSeen("plus kat_lin kat_tran tip_gr addinf inform calculator");
}

TEST_F(StarterWalk, SurvivesEmptyTables) {
    // No district or anything below it is added, so the enterprise is the one object entered.
    walkInto(enterprise);
    walker.walkWindow(window::settings);
    walker.walkCommands();
    walker.walkWindow(window::navigator);
}

TEST_F(StarterWalk, SurvivesEmptyObjects) {
    // Adds the objects with default names and no data, so the windows below open on empty lists.
    addEmptyObjects();
    for (const KeyChain& object : {district, enterprise, centre, line, feeder})
        walkInto(object);
    for (const KeyChain& object : {line, feeder, centre, district, enterprise})
        walkNavigatorAt(object);
    walker.walkCommands();
}

} // namespace
} // namespace tiz::tiz10
