/*
 * Exercises the navigator window: its tree of objects, its buttons, the copy buffer, renaming,
 * searching and its reaction to changes made elsewhere. The fixture starts the program with one
 * branch from enterprise to line; tests select a node by key, press buttons and read back the
 * tree, the tables and the messages. Changes from other windows are imitated with shell().run,
 * after which the tree is expected to be up to date. In the text form of the tree the leading dots
 * give the depth, from none for an enterprise to four for a line.
 */
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/core/forms/object_tree_view.h"
#include "tiz10/support/forms/navigator_buttons.h"
#include "tiz10/support/forms/test_program.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

// The branch is built innermost call first, since each add function needs the key that its
// parent's returns. Enterprise 1 is already in the starter folder, hence the keys beginning with 1
// below.
struct Navigator : testing::Test, TestProgram {
    Navigator()
        : TestProgram(FolderContent::Starter, [](Tables& tables) {
              addLine(tables, addFeeder(tables, addCentre(tables, addDistrict(tables)), {wire(0, 1)}));
          }) {}

    /// "+" for each enabled button: add child, rename, delete, move, paste, copy, add scheme.
    QString buttons() {
        // The order of the list fixes the meaning of each position: "-++--+-" means that rename,
        // delete and copy are enabled.
        QString states;
        for (const char* button : {addChildButton, renameButton, deleteButton, moveButton, pasteButton,
                                   copyButton, addSchemeButton})
            states += navigator().isEnabled(button) ? '+' : '-';
        return states;
    }
    ObjectTreeView& view() { return dynamic_cast<ObjectTreeView&>(navigator().widget("tree")); }

    const KeyChain district{1, 1}, feeder{1, 1, 1, 1}, line{1, 1, 1, 1, 1};
};

TEST_F(Navigator, ButtonsFollowTheSelectionAndTheBuffer) {
    EXPECT_TRUE(navigator().fitsScreen());
    EXPECT_EQ(buttons(), "+------");
    select(line);
    EXPECT_EQ(buttons(), "-++--+-");
    select(district);
    navigator().press(copyButton);
    EXPECT_EQ(buttons(), "++++++-");
    EXPECT_TRUE(navigator().shows("В буфер скопирован РЭС РЭС 1"));
    select(feeder);
    // The buffer still holds a district, so move and paste are off at a feeder, which is another
    // level.
    EXPECT_EQ(buttons(), "+++--+-");
    navigator().press(copyButton);
    // With a feeder in the buffer, paste and add scheme are on, but move stays off, unlike for the
    // district above.
    EXPECT_EQ(buttons(), "+++-+++");

    // The first paste goes through in silence; the second finds no selected object, so two presses
    // give one message.
    navigator().press(pasteButton);
    navigator().press(pasteButton);
    EXPECT_THAT(user().messages, ElementsAre("Не выбран объект для вставки информации!"));
}

TEST_F(Navigator, EnteringEmptiesTheBufferAndAnOpenLineFormLocksTheCommands) {
    // A plain form answers the line command here, which is enough to make the navigator see an
    // open line window.
    shell().addCommand(window::line, [this] { shell().open<Form>(window::line, "Линия"); });
    select(line);
    navigator().press(copyButton);
    navigator().press("Вход");

    EXPECT_EQ(context().current.pnamefd(), " Новый\n РЭС 1\n ЦП 1\n Фидер 1\nЛиния 1");
    EXPECT_EQ(buttons(), "-------");
    EXPECT_FALSE(navigator().isEnabled("Вход"));
    ui().window(window::line).closeBox();
    // Paste is off again although a line had been copied: entering has emptied the buffer.
    EXPECT_EQ(buttons(), "-++--+-");
}

TEST_F(Navigator, EscCancelsTheRenameAndEndsTheProgram) {
    select(line);
    navigator().press(renameButton);
    ui().type("Садовая");
    // A single Esc does both: it drops the typed name and ends the program, so the old name is
    // there after the restart.
    ui().key("Esc");

    EXPECT_TRUE(shell().hasEnded());
    restart();
    EXPECT_EQ(tree().last(), "....Линия 1");
}

TEST_F(Navigator, EnterOrACommandStoresTheNameBeingTyped) {
    select(line);
    navigator().press(renameButton);
    ui().type("Садовая");
    ui().key("Return");
    select(feeder);
    navigator().press(renameButton);
    ui().type("Ф-102");
    // Copy is pressed with the edit field still open; the command has to store the name before it
    // runs.
    navigator().press(copyButton);

    restart();
    // The first three entries are the enterprise, the district and the centre.
    EXPECT_THAT(tree().mid(3), ElementsAre("...Ф-102", "....Садовая"));
}

TEST_F(Navigator, DeletingSelectsTheParentAndKeepsTheTreeOpen) {
    select(line);
    navigator().press(deleteButton);
    EXPECT_EQ(view().selected().key, feeder);
    EXPECT_TRUE(view().topLevelItem(0)->isExpanded());
}

TEST_F(Navigator, ALineDeletedInAnotherWindowCannotBeEntered) {
    select(line);
    // Row 1 is the selected line, so the selection now refers to an object that is gone.
    shell().run([this] { tables().fid04.remove(1); });
    navigator().press("Вход");
    EXPECT_THAT(user().messages, ElementsAre("Не выбран объект для входа!"));
    EXPECT_EQ(tree().last(), "...Фидер 1");
}

TEST_F(Navigator, ALineAddedInAnotherWindowShowsAtOnce) {
    select(line);
    shell().run([this] {
        Line04 added = tables().fid04[1];
        added.npp = added.nfd04 = 2;
        added.nazv = "Вторая";
        tables().fid04.append(added);
    });
    EXPECT_EQ(tree().last(), "....Вторая");
    EXPECT_EQ(view().selected().key, line);
}

TEST_F(Navigator, TheQuestionNamesTheLineThatNowHasTheNumber) {
    select(line);
    // The question must read the name from the table when it is asked, not from what the tree held
    // at the selection.
    shell().run([this] { tables().fid04.edit(1).nazv = "Другая"; });
    navigator().press(deleteButton);
    EXPECT_THAT(user().questions, ElementsAre("Удалить линию 0.4кВ \"Другая\" ?"));
}

TEST_F(Navigator, FindsNamesAndHidesLines) {
    // The lower-case beginning of a name is enough to find "Линия 1".
    navigator().type("Введите название для поиска объекта", "лин");
    navigator().press("Найти");
    EXPECT_EQ(view().selected().key, line);

    navigator().press("Показывать линии 0,4кВ");
    EXPECT_EQ(tree().last(), "...Фидер 1");
    EXPECT_FALSE(view().topLevelItem(0)->isExpanded());
    // The same text finds nothing now, because hidden lines are left out of the search.
    navigator().press("Найти");
    EXPECT_THAT(user().messages, ElementsAre("Объект не найден"));
}

TEST_F(Navigator, AsksForTheShiftOfAnAddedScheme) {
    select(feeder);
    navigator().press(copyButton);
    // The handler has to be set before the button is pressed, because the dialog opens and is
    // answered within that press.
    ui().inModal(window::nodeShift, [](Window& dialog) {
        dialog.type("pplus", "200");
        dialog.press("Применить");
    });
    navigator().press(addSchemeButton);
    // The copied section runs from node 0 to 1, so its end becomes 1 + 200 = 201.
    EXPECT_EQ(tables().uch_fid[2].nyzlk, 201);
}

TEST_F(Navigator, AChangeThatCannotBeWrittenIsNotShown) {
    const QStringList before = tree();
    // One write-protected table is enough: the feeder's own row, which lies in another file, must
    // come back too.
    QFile::setPermissions(path() + "/uch_fid.dbf", QFile::ReadOwner);
    select(feeder);
    navigator().press(deleteButton);

    EXPECT_TRUE(user().messages.value(0).startsWith(
        "Файл " + QDir::toNativeSeparators(path() + "/uch_fid.dbf") + " недоступен для записи\n"));
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(tables().fider.count(), 1);
}

} // namespace
} // namespace tiz::tiz10
