/*
 * Checks the steps between choosing a folder and calculating: recognising the folder, checking the
 * structure of its tables, cleaning them up and correcting the settings. ms_name() changes the
 * tables, so the structure is checked before it runs. The last tests cover the voltage classes and
 * the writing and reading of a network case.
 */
#include "tizoc/core/registers.h"
#include "tizoc/core/settings.h"
#include "tizoc/core/start_up.h"
#include "tizoc/core/voltage_classes.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

#include "gmock/gmock.h"

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

struct StartUp : testing::Test, TestFolder {};

TEST_F(StartUp, RefusesAFolderWithoutTheMarkerTable) {
    EXPECT_TRUE(isWorkingFolder(dir.path(), user));
    EXPECT_FALSE(isWorkingFolder(TempFolder().path(), user));
    EXPECT_THAT(user.statuses, ElementsAre("Неверный рабочий каталог!"));
}

TEST_F(StartUp, RefusesARegisterOf149RecordsAndCompletesOneOf150) {
    tables.name_r.replaceAll(std::vector<RegisterRow>(149));
    EXPECT_FALSE(hasCurrentStructure(context));
    EXPECT_THAT(user.messages, ElementsAre("Cтруктура базы данных неактуальна!\n"
                                           "Необходимо обновить структуру cогласно п. 3.4.3 Руководства"));

    // The 150th record is enough to pass; ms_name() then fills the register up to 999, and record
    // 151 is the first it has to number itself.
    tables.name_r.appendBlank();
    ASSERT_TRUE(hasCurrentStructure(context));
    ms_name(context);
    EXPECT_EQ(tables.name_r.count(), 999);
    EXPECT_EQ(tables.name_r[151].n_raion, 151);
}

TEST_F(StartUp, DropsDeletedAndKeylessRowsForGood) {
    setNetwork({{loadNode(0), loadNode(1), loadNode(2)}, {line(0, 1), line(1, 0)}});
    // This marks the record of node 1, not node 2. Together with the node numbered 0 it
    // disappears, so node 2 moves up to record 1.
    tables.uzl.remove(2);
    ms_name(context);
    EXPECT_EQ(tables.uzl.recordCount(), 1);
    EXPECT_EQ(tables.uzl[1].n_uzl, 2);
    EXPECT_EQ(tables.vtv.recordCount(), 1);
    // A branch is dropped for a missing start, not for a missing end: 0–1 goes and 1–0 stays.
    EXPECT_EQ(tables.vtv[1].nvn, 1);
}

TEST_F(StartUp, CorrectsTheSettingsAndDerivesThePeriod) {
    struct Case {
        int month, year, days;
        const char* caption;
    };
    for (const Case& c : {Case{2, 2024, 29, " за февраль 2024 г."},
                          {2, 2023, 28, " за февраль 2023 г."},
                          {13, 2024, 366, " за год 2024 г."},
                          {0, 1995, 31, " за январь 2000 г."},
                          {14, 2025, 31, " за январь 2025 г."}}) {
        changeSettings([&](Settings& s) { s.mec_top = c.month, s.nom_god = c.year; });
        EXPECT_EQ(context.period.pkol_day, c.days);
        EXPECT_EQ(context.period.pname_mec, c.caption);
    }
    changeSettings([](Settings& s) { s.kzgr = 1.5, s.iter_ur = 3, s.max_qreg = 10; });
    // The corrected value is written back to the settings table, not just passed on to the
    // options.
    EXPECT_EQ(tables.comm_inf[settingsRecord].kzgr, 1);
    EXPECT_EQ(context.options.piter_ur, 5);
    EXPECT_EQ(context.options.pmax_qreg, 10);
}

TEST(VoltageClasses, ABoundBelongsToTheNextClass) {
    EXPECT_EQ(punk[voltageClass(134.9)], 110);
    EXPECT_EQ(punk[voltageClass(135)], 150);
    // Values beyond the ends fall into the outermost class: 1150 counts as 750, and for results 10
    // counts as 35.
    EXPECT_EQ(punk[voltageClass(1150)], 750);
    EXPECT_EQ(resultClassVoltage(resultClass(10)), 35);
}

TEST(DemoFolder, SurvivesATripThroughANetworkCase) {
    TestFolder demo(FolderContent::Demo);
    const Network network = currentNetwork(demo.tables);
    writeNetworkCase(demo.dir.filePath("case.u"), network);
    // The file is found although the case of its name differs, even where the file system tells
    // the two apart.
    const Network read = readNetworkCase(demo.dir.filePath("CASE.U"));
    EXPECT_EQ(read.nodes.size(), 31u);
    EXPECT_TRUE(read.nodes == network.nodes && read.branches == network.branches);
    EXPECT_THAT(markedDistricts(demo.tables.name_r), ElementsAre(1, 2, 99, 999));
}

} // namespace
} // namespace tiz::tizoc
