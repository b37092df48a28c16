#include "kit_fixture.h"
#include "platform/base/fault.h"
#include "platform/ui/calculator.h"
#include "platform/ui/ending_watch.h"
#include "platform/ui/main_window.h"

#include <QKeyEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <csignal>

namespace tiz {
namespace {

using testing::ElementsAre;
using ShellTest = KitFixture;

Item nothing(SampleForm&) {
    return "Text";
}

TEST_F(ShellTest, AFaultUndoesOnlyWhatFollowedTheLastWait) {
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.row({f.field(first(&Piece::length)), f.button("Go", [&] {
                          pieces.edit(2).length = 20;
                          // The message waits for the user, and what was done before it is stored.
                          // The fault therefore undoes the change to piece 3 alone: it goes back
                          // to 2, while piece 2 keeps its 20.
                          shell.user().tell("Half way");
                          pieces.edit(3).length = 30;
                          throw Fault(Fault::Kind::BadInput, "Broken");
                      })});
    });
    form.type("length", "10");
    form.press("Go");

    EXPECT_THAT(errors, ElementsAre("Broken"));
    EXPECT_EQ(stored(1).length, 10);
    EXPECT_EQ(stored(2).length, 20);
    EXPECT_EQ(pieces[3].length, 2);
}

TEST_F(ShellTest, TheErrorHandlerLearnsWhereInTheTablesAndByWhichControlAFaultCame) {
    QStringList reported;
    // Takes the place of the fixture's handler. Only a Fault knows its place in the tables, so
    // other exceptions leave the part before the bar empty.
    shell.onError([&](const std::exception& error) {
        const auto* fault = dynamic_cast<const Fault*>(&error);
        reported << (fault ? fault->whereInTables() : QString()) + " | " + shell.userAction();
    });
    shell.addMenu("Помощь").add("Сломать", [] { throw std::logic_error("Broken"); });
    Window form = open("a", [&](SampleForm& f) -> Item {
        Grid<Piece>& grid = f.grid(pieces);
        // The cell's action writes infinity, which cannot be stored. The fault names record 2
        // because row 1 of the grid is the second piece, and its length returns to 3.
        grid.editable(
            "Длина", [](const Piece& piece) { return piece.length; },
            [&](RowId id, double) { pieces.edit(id).length = std::numeric_limits<double>::infinity(); });
        return f.column({grid, f.button("Go", [] { throw std::runtime_error("Broken"); })});
    });
    form.grid().enter(1, "Длина", "5");
    form.press("Go");
    ui.menu("Помощь", "Сломать");

    EXPECT_THAT(reported,
                ElementsAre("таблица pieces, запись 2, поле LENGTH | столбец «Длина» таблицы pieces, "
                            "запись 2, окно «Sample»",
                            " | кнопка «Go», окно «Sample»", " | меню «Помощь», пункт «Сломать»"));
    EXPECT_EQ(pieces[2].length, 3) << "rolled back";
    EXPECT_EQ(shell.userAction(), "");
}

TEST_F(ShellTest, EveryWayOutStoresTheTypedFieldAndThenRunsTheClosingActions) {
    // Closing the main window ends the shell, so it has to be the last of the five ways.
    const std::vector<Action> ways{[&] { ui.key("Esc"); }, [&] { ui.window("a").closeBox(); },
                                   [&] { shell.close("a"); }, [&] { shell.closeAll(); },
                                   [&] { shell.mainWindow().close(); }};
    int typed = 10;
    for (const Action& leave : ways) {
        Window form = open("a", [&](SampleForm& f) -> Item {
            // Copies the length of piece 1 into piece 2. Finding the typed number in piece 2
            // proves that the field was stored before the closing action ran: 11 in the first
            // round, 15 in the last.
            f.closing = [&] { pieces.edit(2).length = first->length; };
            return f.field(first(&Piece::length));
        });
        form.type("length", QString::number(++typed));
        leave();
        EXPECT_FALSE(ui.isOpen("a"));
        EXPECT_EQ(stored(2).length, typed);
    }
    EXPECT_TRUE(shell.hasEnded());
}

TEST_F(ShellTest, NeitherARefusalNorAFaultClosesAFormOrHoldsUpTheEnd) {
    open("stubborn", [&](SampleForm& f) {
        // Refusing stops Esc before the closing action runs its course, but cleanup closes the
        // form all the same and its 7 is stored.
        f.refuses = true;
        f.closing = [&] { pieces.edit(1).length = 7; };
        return nothing(f);
    }).escape();
    open("faulty", [&](SampleForm& f) {
        // An infinite length makes the closing action fail, so Esc leaves this form open too.
        f.closing = [&] { pieces.edit(2).length = qInf(); };
        return nothing(f);
    }).escape();
    EXPECT_TRUE(ui.isOpen("stubborn") && ui.isOpen("faulty"));

    shell.cleanup();
    EXPECT_FALSE(ui.isOpen("stubborn") || ui.isOpen("faulty"));
    EXPECT_EQ(stored(1).length, 7);
}

TEST_F(ShellTest, AModalFormBlocksEarlierFormsAndMenusButNotItsOwnChildren) {
    shell.addMenu("File").add("Save", [] {});
    Window behind = open("behind", [&](SampleForm& f) -> Item { return f.field(first(&Piece::name)); });
    // Registered before the modal form is opened, because its steps run while that form is up and
    // the last of them closes it.
    ui.inModal("modal", [&](Window& modal) {
        EXPECT_FALSE(behind.isEnabled("name"));
        EXPECT_FALSE(ui.menuEnabled("File", "Save"));
        // Opened while the modal form is active, so it belongs to that form and can be used; when
        // it closes, the modal form is active again.
        Window child = open("child", [&](SampleForm& f) -> Item { return f.field(first(&Piece::kind)); });
        child.enter("kind", "5");
        child.escape();
        EXPECT_EQ(ui.activeWindow(), "modal");
        modal.closeBox();
    });
    open("modal", nothing, Form::Modal);

    EXPECT_EQ(stored(1).kind, 5);
    EXPECT_TRUE(behind.hasFocus("name"));
    EXPECT_TRUE(ui.menuEnabled("File", "Save"));
}

TEST_F(ShellTest, TheKeyboardGoesRoundTheFormsInSightAndLeavesNoTipBehind) {
    open("covered", nothing);
    open("whole", nothing, Form::Maximized);
    open("a", nothing, Form::OnTop);
    open("b", nothing, Form::OnTop);
    QStatusBar& statusLine = *shell.mainWindow().statusBar();
    statusLine.showMessage("A tip of b");
    // The round starts at b. The covered form lies under the maximized one and is passed over,
    // while the two forms on top remain in sight.
    for (const char* next : {"whole", "a", "b", "whole"}) {
        ui.key("Ctrl+F6");
        EXPECT_EQ(ui.activeWindow(), next);
    }
    EXPECT_EQ(statusLine.currentMessage(), "");
}

TEST_F(ShellTest, AHeldEscClosesOneFormButAPressAfterALostReleaseCounts) {
    const auto escape = [&](bool press, bool repeated) {
        // After a form has closed nothing may have the focus, and the key then goes to the main
        // window.
        QWidget* focus = QApplication::focusWidget();
        QTest::simulateEvent(focus ? focus : &shell.mainWindow(), press, Qt::Key_Escape, Qt::NoModifier, {},
                             repeated);
        ui.settle();
    };
    open("a", nothing);
    open("b", nothing);
    open("c", nothing);
    escape(true, false);
    // The key is still down after closing c, so this repeat must leave b open.
    escape(true, true);
    EXPECT_TRUE(ui.isOpen("b")) << "a held Esc has closed two forms";
    escape(false, false);
    // Under Wine a press comes so when the release of the Esc before it went to a preview that it closed.
    escape(true, true);
    EXPECT_FALSE(ui.isOpen("b"));
    EXPECT_TRUE(ui.isOpen("a"));
}

TEST_F(ShellTest, EndingTheProgramReleasesNestedModalForms) {
    shell.setStandIn({});
    QTimer::singleShot(0, [&] {
        // Queued before the inner form opens, so it fires in the inner form's event loop, two
        // waits deep. Both calls of open have to return for the test to reach its end.
        QTimer::singleShot(0, [&] { shell.cleanup(); });
        shell.open<SampleForm>("inner", nothing, Form::Modal);
    });
    shell.open<SampleForm>("outer", nothing, Form::Modal);
    EXPECT_TRUE(shell.hasEnded());
}

TEST_F(ShellTest, TheOpenerOfAModalFormGoesOnBeforeTheNextEvent) {
    shell.setStandIn({});
    bool overtaken = false;
    QObject receiver;
    QTimer::singleShot(0, [&] {
        shell.close("modal");
        // Queued right after the close, so it would run if the modal loop handled one more event
        // before returning to the opener. The receiver is destroyed before overtaken, which
        // cancels a timer that is still waiting.
        QTimer::singleShot(0, &receiver, [&] { overtaken = true; });
    });
    shell.open<SampleForm>("modal", nothing, Form::Modal);
    EXPECT_FALSE(overtaken);
}

TEST_F(ShellTest, ASignalStoresTheTypedFieldAndEndsTheProgramWhateverItWaitsFor) {
    const EndingWatch watch(shell);
    Window form = open("a", [&](SampleForm& f) -> Item {
        f.closing = [&] {
            // With no one to answer, the question must end as not agreed, which stores 9 and not
            // 8.
            pieces.edit(2).kind = shell.user().agrees({"Sure?"}) ? 8 : 9;
            shell.user().pause("Bye");
            // Ends only when stopRequested turns true, so the ending must also reach work that
            // merely asks for it.
            while (!shell.user().stopRequested()) {
            }
        };
        return f.field(first(&Piece::length));
    });
    form.type("length", "12");
    // Taken away after the typing, so that the question and the pause in the closing action really
    // wait.
    shell.setStandIn({});
    std::raise(SIGTERM);

    // The signal is followed up in the event loop, which has to run before the shell can end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.hasEnded(); }));
    EXPECT_EQ(stored(1).length, 12);
    EXPECT_EQ(stored(2).kind, 9);
}

TEST_F(ShellTest, HotKeysWorkOnHiddenButtonsButLeaveAFieldItsOwnKeys) {
    int presses = 0;
    shell.addTool("tiz00", "Redo", [&] { ++presses; }).key("Ctrl+A").visibleWhen([] { return false; });
    open("a", [&](SampleForm& f) -> Item {
        return f.row({f.field(first(&Piece::name)), f.button("Go", [] {})});
    });
    // In a text field Ctrl+A selects the text, so the field keeps the key and the tool is not run.
    // After Tab the button has the focus and the same key reaches the hidden tool.
    ui.key("Ctrl+A");
    EXPECT_EQ(presses, 0);
    ui.key("Tab");
    ui.key("Ctrl+A");
    EXPECT_EQ(presses, 1);
}

TEST_F(ShellTest, AKeyWithoutACodeRunsNoCommand) {
    shell.addMenuCommand("Exit", [] { FAIL(); });
    shell.show();
    // Key code 0 stands for no key. It must not be taken for the hot key of a command that was
    // given none.
    QKeyEvent unmapped(QEvent::KeyPress, 0, Qt::NoModifier, "я");
    QCoreApplication::sendEvent(shell.toolBar().window(), &unmapped);
}

TEST_F(ShellTest, Calculator) {
    shell.open<Calculator>("calculator");
    // The rows run on in one calculator. Operations go from left to right, so 2+3*4 gives 20; in
    // the next row the minus is replaced by the multiplication and 20*2 gives 40. C clears the
    // error before the root of 9 is taken and its sign changed.
    for (const auto& [keys, shown] : std::vector<std::pair<QString, QString>>{
             {"0,1+0.2=", "0.3"}, {"2+3*4=", "20"}, {"-*2=", "40"}, {"1/0=", "Ошибка"}, {"C9√±", "-3"}}) {
        ui.type(keys);
        EXPECT_EQ(ui.window("calculator").text("readout"), shown) << keys;
    }
}

} // namespace
} // namespace tiz
