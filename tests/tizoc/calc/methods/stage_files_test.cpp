/*
 * These tests follow the 24 hourly stage files through their life. razmn creates them from the
 * tables or updates those already there, runCalculatedDays computes the month from them, and
 * save_stup and read_stup copy the set to and from a folder that the user picks. The files have to
 * exist before a run or a save. User answers are queued in advance, so their order must match the
 * order in which the dialogs ask.
 */
#include "platform/base/disk.h"
#include "tizoc/calc/days/calculated_days.h"
#include "tizoc/calc/days/stage_files.h"
#include "tizoc/support/method_fixture.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

namespace tiz::tizoc {
namespace {

class StageFiles : public testing::Test, protected MarchFolder {
protected:
    // Reads the file from disk at each call, so the checks see what was written and not the
    // tables. Hours run from 1 to 24.
    Network stage(int hour) const { return readNetworkCase(folder.filePath(stageFile(hour))); }
};

TEST_F(StageFiles, FollowAnImportedGraphAndFillReactiveEnergyFromTanPhi) {
    // The stored sum and maximum are zero, as an import may leave them, so the shares have to come
    // from the hours themselves: 1 + 3 = 4.
    LoadGraph imported{.n_gr = 50, .stsum = 0, .stmax = 0};
    imported.stup[0] = 1;
    imported.stup[23] = 3;
    tables.tip_gr.append(imported);
    tables.uzl.edit(3).gr_pl = 50;
    tables.uzl.edit(3).gr_ql = 77;
    tables.uzl.edit(3).wq_load = 0;
    changeSettings([](Settings& settings) { settings.tg = 0.4; });
    razmn(context, StageBuild::Create);

    // A day holds 14880 / 31 = 480 MWh; hour 1 gets 1/4 of it and hour 24 gets 3/4. Place 2 in the
    // file is row 3 of the table.
    EXPECT_DOUBLE_EQ(stage(1).nodes[2].p_load, 480 * 0.25);
    EXPECT_DOUBLE_EQ(stage(2).nodes[2].p_load, 0);
    EXPECT_DOUBLE_EQ(stage(24).nodes[2].p_load, 480 * 0.75);
    // The missing reactive energy becomes 0.4 x 14880, which over 744 h is 8 Mvar. It comes out
    // flat, without the 3/4 share that the active load has at this hour.
    EXPECT_DOUBLE_EQ(stage(24).nodes[2].q_load, 8);
    EXPECT_EQ(stage(24).branches, tables.vtv.rows());
}

TEST_F(StageFiles, UpdatePairsNodesByNumberAndSkipsAMissingStage) {
    razmn(context, StageBuild::Create);
    QFile::remove(folder.filePath("stup5.u"));
    // The files still hold three nodes while the table now has two. Pairing by place would miss
    // node 3, whereas pairing by number gives it 7440 / 744 = 10 MW.
    tables.uzl.remove(2);
    tables.uzl.edit(3).wp_load = 7440;
    tables.uzl.edit(3).unom = 6.3;
    razmn(context, StageBuild::Update);

    EXPECT_EQ(user.statuses, QStringList("Не существует файла stup5.u"));
    EXPECT_DOUBLE_EQ(stage(6).nodes[1].p_load, 0);
    EXPECT_DOUBLE_EQ(stage(6).nodes[2].p_load, 10);
    // An update renews the loads but leaves the rated voltage that was written when the stage was
    // created.
    EXPECT_EQ(stage(6).nodes[2].unom, 10.5);

    runCalculatedDays(context);
    // The missing hour 5 drops out of each of the 31 days: 744 - 31 = 713.
    EXPECT_TRUE(user.messages.last().contains("713 из 744 ч"));
}

TEST_F(StageFiles, MustExistBeforeARunOrASave) {
    EXPECT_EQ(runCalculatedDays(context), MethodOutcome::Refused);
    save_stup(context);
    EXPECT_EQ(user.statuses, QStringList("Не сформированы расчетные ступени"));
    EXPECT_EQ(user.messages, QStringList("Не созданы файлы STUP1-24"));
}

TEST_F(StageFiles, ACancelledFolderChoiceEndsTheSaveAskingNoMore) {
    const TempFolder shelf;
    razmn(context, StageBuild::Create);
    // The empty string stands for a cancelled dialog. The second answer must remain in the queue
    // as proof that no further dialog opened.
    user.choices = {QString(), shelf.filePath("day.u01")};
    save_stup(context);
    EXPECT_TRUE(filesOf(shelf.path()).empty());
    EXPECT_EQ(user.choices.size(), 1u) << "a file name was asked for";
    EXPECT_TRUE(user.statuses.empty());
}

TEST_F(StageFiles, SavedSetComesBackWholeOrNotAtAll) {
    const TempFolder shelf;
    razmn(context, StageBuild::Create);
    // The save takes two answers, a folder and a first file name; each of the three reads below
    // takes one.
    user.choices = {shelf.path(), shelf.filePath("day.u01"), shelf.filePath("day.u01"),
                    shelf.filePath("day.u01"), shelf.filePath("day.u01")};
    save_stup(context);
    // Two files, .u and .v, for each of the 24 hours.
    EXPECT_EQ(filesOf(shelf.path()).size(), 48u);
    // Halves the load in the working stages, so 10 MW tells them from the saved ones with 20 MW.
    tables.uzl.edit(3).wp_load = 7440;
    razmn(context, StageBuild::Create);

    QFile::rename(shelf.filePath("day.v24"), shelf.filePath("lost"));
    read_stup(context);
    EXPECT_EQ(user.messages.last(), "Не существует файла " + shelf.filePath("day.v24"));
    EXPECT_EQ(user.statuses, QStringList("Ступени сохранены"));
    // The last file of the set is the one missing, so stage 1 stays at 10 MW only if the set is
    // checked before the first file is copied.
    EXPECT_DOUBLE_EQ(stage(1).nodes[2].p_load, 10);

    // The file returns in capitals. The next refusal has another reason, which shows that the name
    // was found regardless of case.
    QFile::rename(shelf.filePath("lost"), shelf.filePath("DAY.V24"));
    // A leftover temporary file means that a save was cut short, so the set may mix two saves and
    // must be refused as a whole.
    Disk::system().create(shelf.filePath("day.u12.~new"), "a stage of an earlier save"); // left by a kill
    read_stup(context);
    EXPECT_EQ(user.messages.last(), "Файл " + QDir::toNativeSeparators(shelf.filePath("day.u01")) +
                                        " поврежден: набор данных записан не до конца");
    EXPECT_DOUBLE_EQ(stage(24).nodes[2].p_load, 10);

    QFile::remove(shelf.filePath("day.u12.~new"));
    read_stup(context);
    EXPECT_DOUBLE_EQ(stage(24).nodes[2].p_load, 20);
}

} // namespace
} // namespace tiz::tizoc
