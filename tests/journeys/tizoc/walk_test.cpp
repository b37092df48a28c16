// Every control of tizoc is used.

#include "support/forms/walker.h"
#include "tizoc/calc/methods/basic_methods.h"
#include "tizoc/core/archive.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/support/forms/test_program.h"

#include <gtest/gtest.h>

namespace tiz::tizoc {
namespace {

// Fixture that is itself the program under test: it inherits TestProgram, filled with the given
// content, and drives it through a walker that also receives the folder of a second program.
template <FolderContent content>
struct Walk : testing::Test, TestProgram {
    // The second program quits before a test body runs, but its object lives on for as long as the
    // walker.
    Walk() : TestProgram(content) { other.quit(); }

    void walkEverything() {
        walker.walkWindow(window::main);
        walker.walkWindow(window::settings);
        walker.walkCommands();
    }

    TestProgram other{FolderContent::Demo};
    // Must stay declared after `other`: members are initialised in order of declaration, and this
    // initialiser already reads the path of `other`.
    Walker walker{*this, other.dir.path()};
};

using DemoWalk = Walk<FolderContent::Demo>;
using StarterWalk = Walk<FolderContent::Starter>;

TEST_F(DemoWalk, ReachesEveryWindowAndPrintsEveryReport) {
    unlockScheme();
    arrange([this] {
        runAverageLoads(context(), GraphShape::FromFillFactor);
        archiveLastTotals(context());
    });
    walker.walkWindow(window::main,
                      {"page 1"}); // calculations and results, before the editors spoil the network
    walker.printErrorLog();
    walkEverything();

    walker.expectSeen("avar avto_ti avto_ur calculator gr_ti gridener group grraion grres grstat gruzl "
                      "grvtv inform kat_lines kat_tr korona mec_kor menu1 menu4 menu_diff menu_reg "
                      "menum2 metod1 metod2 name_rn nxpe obmen otpusk peretok poisk read_arx rsxem "
                      "small_fak sxema tip_gr tool_view tranzit uch vv_tr3 vv_uzl vv_vtv xar_day");
    walker.expectPrinted("poteri poterip potsmall potoki korona nxpe sum_sys uzl vtv err_tab save_err");
}

// Walks the starter content as it comes, with neither unlockScheme() nor arrange() before it.
TEST_F(StarterWalk, SurvivesTheSmallestNetwork) {
    walkEverything();
}

TEST_F(StarterWalk, SurvivesEmptyTables) {
    unlockScheme();
    arrange([this] {
        // The explicit element type lets pointers to different tables convert to TableBase*, so
        // that one loop clears them all.
        for (TableBase* table : std::initializer_list<TableBase*>{
                 &tables().uzl, &tables().vtv, &tables().korona, &tables().tip_gr, &tables().stat_xar,
                 &tables().kat_lines, &tables().kat_tr})
            table->clear();
    });
    walkEverything();
}

} // namespace
} // namespace tiz::tizoc
