/*
 * Puts rows into a temporary folder, runs startUp() on it and checks what has become of the
 * tables, the settings and the messages. The fixture's restart() commits the pending edits first
 * and collects the kind of each fault that startUp() hands to its callback. The tests cover the
 * clean-up of rows, a table that refuses writing, the display of lines, the repair of settings and
 * the warnings about catalogue values.
 */
#include "tiz10/core/start_up.h"

#include "platform/base/fault.h"
#include "tiz10/core/settings.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct StartUp : testing::Test, TestFolder {
    void restart() {
        folder.commit();
        startUp(context, [this](const Fault& fault) { faults.push_back(fault.kind()); });
    }
    // Grows over successive restarts, as restart() does not clear it.
    std::vector<Fault::Kind> faults;
};

TEST_F(StartUp, DropsMarkedAndOwnerlessRowsAndMendsLineNumbers) {
    const KeyChain centre = addCentre(tables, addDistrict(tables));
    const KeyChain feeder = addFeeder(tables, centre, {wire(0, 1), wire(1, 2), wire(2, 3)});
    addLine(tables, feeder, {span(0, 1), span(1, 2)}, [](Line04& line) { line.nfd04 = 0; });
    addDistrict(tables, {1}, [](District& district) { district.nres = 0; });
    // Three ways to lose a row: section 1 is marked as removed, section 2 and the first span get
    // an owner number of 0. Section 3 survives and moves up to record 1, which its nyzlk of 3
    // shows. The district numbered 0 is kept, so two districts remain.
    tables.uch_fid.remove(1);
    tables.uch_fid.edit(2).nfid = 0;
    tables.uch_04.edit(1).nfd04 = 0;

    restart();

    EXPECT_THAT(faults, IsEmpty());
    ASSERT_EQ(tables.uch_fid.recordCount(), 1);
    EXPECT_EQ(tables.uch_fid[1].nyzlk, 3);
    EXPECT_EQ(tables.uch_04.recordCount(), 1);
    EXPECT_EQ(tables.res.count(), 2);
    EXPECT_EQ(tables.fid04[1].nfd04, 1);
}

TEST_F(StartUp, SkipsOnlyTheTableThatCannotBeWritten) {
    addFeeder(tables, addCentre(tables, addDistrict(tables)));
    tables.res.remove(1);
    tables.fider.remove(1);
    // The marks are committed while the file can still be written, so the write that fails belongs
    // to startUp(). Afterwards res still counts its marked record, while fider has been emptied.
    folder.commit();
    QFile::setPermissions(folder.tablePath("res"), QFile::ReadOwner);

    restart();

    EXPECT_THAT(faults, ElementsAre(Fault::Kind::NotWritable));
    EXPECT_EQ(tables.res.recordCount(), 1);
    EXPECT_EQ(tables.fider.recordCount(), 0);
}

TEST_F(StartUp, HidesTheLinesWhenThereAreMoreThanAThousand) {
    // The limit applies to the whole folder: 1000 lines under 1000 different feeders are still
    // shown, and a second line under feeder 1 makes 1001.
    for (int i = 0; i < 1000; ++i)
        addLine(tables, {1, 1, 1, i + 1});
    restart();
    EXPECT_TRUE(context.preferences.p_show04);

    addLine(tables, {1, 1, 1, 1});
    restart();
    EXPECT_FALSE(context.preferences.p_show04);
}

TEST_F(StartUp, TakesThePeriodFromTheSettingsAndRepairsThem) {
    Settings settings = tables.comm_inf[settingsRecord];
    settings.nom_god = 1998;
    settings.mec_top = wholeYear;
    settings.nkatl = 0;
    tables.comm_inf.edit(settingsRecord) = settings;
    restart();

    // The year 1998 is raised to 2000, a leap year, hence 366 days for the whole year. The 0 in
    // nkatl becomes 12.
    EXPECT_EQ(tables.comm_inf[settingsRecord].nom_god, 2000);
    EXPECT_EQ(context.period.days(), 366);
    EXPECT_EQ(context.preferences.p_katl, 12);
    const CustomPeriod& custom = context.customPeriod;
    EXPECT_EQ(std::tuple(custom.pday1, custom.pmec1, custom.pgod1, custom.pday2, custom.pmec2),
              std::tuple(1, 1, 2000, 30, 12));

    // There is no month 14, so the period falls back to month 1.
    tables.comm_inf.edit(settingsRecord).mec_top = 14;
    readSettings(context);
    EXPECT_EQ(context.period.pm_top, 1);
}

TEST_F(StartUp, WarnsOfImplausibleImpedancesOnlyWhenAskedTo) {
    ASSERT_THAT(user.statuses, IsEmpty()) << "the starter catalogues must pass";
    // For s_prov = 35 a zr of 1.4 is reported and 1.35 is not; steel passes even with 5. The
    // warnings arrive as one status with a line for each, hence the split below.
    tables.kat_lin.appendAll({{.name = "Al", .zr = 1.4, .s_prov = 35},
                              {.name = "Edge", .zr = 1.35, .s_prov = 35},
                              {.name = "Steel", .zr = 5, .s_prov = 35, .mat_prov = Material::Steel},
                              {.name = "Thick", .zx = 0.45, .s_prov = 400}});
    tables.kat_tran.appendAll({{.name = "T400", .unom = 2, .s_tr = 400, .r_t = 9.7, .x_t = 19.2},
                               {.name = "T16", .unom = 1, .s_tr = 16, .r_t = 170, .x_t = 999},
                               {.name = "T25", .unom = 1, .s_tr = 25, .x_t = 112}});
    restart();
    EXPECT_THAT(
        user.statuses.value(0).split('\n'),
        ElementsAre("В справочнике задано завышенное активное сопротивление для провода Al",
                    "В справочнике задано завышенное активное сопротивление для тр-ра (10.5kV) T400",
                    "В справочнике задано завышенное реактивное сопротивление для тр-ра ( 6.3kV) T25"));

    user.statuses.clear();
    tables.comm_inf.edit(settingsRecord).k_ann = false;
    restart();
    EXPECT_THAT(user.statuses, IsEmpty());
}

} // namespace
} // namespace tiz::tiz10
