#include "kit_fixture.h"
#include "platform/base/files.h"
#include "platform/ui/frame.h"
#include "platform/ui/main_window.h"
#include "platform/ui/status_board.h"
#include "support/document_recorder.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace tiz {
namespace {

using testing::ElementsAre;

/// With the real message boxes and status windows.
struct QtUserTest : KitFixture {
    QtUserTest() { shell.setStandIn({}); }

    // Searches the direct children with dynamic_cast and throws if there is no board, so the
    // returned reference is valid.
    const StatusBoard& board() const {
        for (const QObject* child : shell.mainWindow().children())
            if (const auto* found = dynamic_cast<const StatusBoard*>(child))
                return *found;
        throw std::logic_error("The main window has no status board");
    }
    QStringList statusTexts() const { return board().shownTexts(); }

    /// Types the name into the file dialog that is about to open, and accepts it.
    static void chooseSoon(const QString& name) {
        // Call this before the blocking call: the zero timer fires once the dialog runs its event
        // loop. The name is copied because this function has returned by then.
        QTimer::singleShot(0, [name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

    static void pressSoon(Qt::Key key) {
        QTimer::singleShot(0, [key] {
            // A pause or running work has no modal window, so the key then goes to the widget that
            // has the focus.
            QWidget* box = QApplication::activeModalWidget();
            QTest::keyClick(box ? box : QApplication::focusWidget(), key);
        });
    }

    User& user = shell.user();
    Window form = open("a", [this](SampleForm& f) -> Item { return f.field(first(&Piece::name)); });
};

TEST_F(QtUserTest, EnterAndEscGiveTheSafeAnswer) {
    // A plain question answers Cancel on Enter, yesByDefault turns that into Yes, and Esc still
    // gives No where Yes is the default.
    for (const auto& [question, key, answer] : std::vector<std::tuple<Question, Qt::Key, Answer>>{
             {{}, Qt::Key_Return, Answer::Cancel},
             {{.yesByDefault = true}, Qt::Key_Return, Answer::Yes},
             {{.buttons = Buttons::YesNo, .yesByDefault = true}, Qt::Key_Escape, Answer::No}}) {
        pressSoon(key);
        EXPECT_EQ(user.ask(question), answer);
    }
    // The keys must end with the message box and not reach the form behind it, which Esc would
    // close.
    EXPECT_TRUE(ui.isOpen("a"));
}

TEST_F(QtUserTest, AMessageBreaksALineOnlyWhereItWouldNotFit) {
    const QString sentence = "Будут сформированы наименования для тех ветвей, которые их не имеют.";
    // One sentence and the line after it make 2 lines. Two sentences in a row are too long for one
    // line and wrap once, which makes 3.
    for (const auto& [text, lines] : std::vector<std::pair<QString, int>>{
             {sentence + "\nПродолжить?", 2}, {sentence + ' ' + sentence + "\nПродолжить?", 3}}) {
        int shownLines = 0;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            // The label's height divided by the line spacing gives the number of lines; rounding
            // absorbs small margins.
            shownLines = qRound(double(label->height()) / label->fontMetrics().lineSpacing());
            EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        user.ask({text});
        EXPECT_EQ(shownLines, lines) << text.toStdString();
    }
}

TEST_F(QtUserTest, StatusWindowsStandSideBySideAndLeaveTheFocus) {
    shell.run([&] {
        user.notice("First", 60);
        user.notice("Second", 60);
        // The status is given last but stands first, and it goes when the action ends, while the
        // two notices stay.
        user.status("Working");
        EXPECT_THAT(statusTexts(), ElementsAre("Working", "First", "Second"));
    });
    EXPECT_THAT(statusTexts(), ElementsAre("First", "Second"));
    EXPECT_TRUE(form.hasFocus("name"));
}

TEST_F(QtUserTest, AStepsStatusGoesWhenAWindowThatWaitsForTheUserTakesItsPlace) {
    // Four ways to wait for the user, each a blocking call that a rejected dialog brings to an
    // end.
    const std::vector<std::pair<QString, std::function<void()>>> waits{
        {"message",
         [&] { user.tell("Файл записан, но ни одна программа его не открыла.", "Предупреждение"); }},
        {"question", [&] { user.ask({"Заменить информацию на данные из формата EXEL?"}); }},
        {"preview", [&] { user.preview({.title = "Обобщенные параметры сетей"}); }},
        {"file dialog", [&] { user.chooseFileToOpen({.suggestion = place.path()}); }}};
    for (const auto& [what, wait] : waits) {
        QStringList shownWhileWaiting;
        shell.run([&] {
            // The same notice is given in every round, yet the board is expected to show it once.
            user.notice("Проверьте исходные данные по фидеру Ф-1", 60); // read together with the question
            user.status("Выполнено 80%");
            // Queued before wait, so it runs while the window is open: it notes the texts in sight
            // and then rejects the dialog, which lets wait return.
            QTimer::singleShot(0, [&] {
                shownWhileWaiting = statusTexts();
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_TRUE(dialog);
                dialog->reject();
            });
            wait();
            EXPECT_THAT(statusTexts(), ElementsAre("Проверьте исходные данные по фидеру Ф-1")) << what;
            // Set after the wait to show that a later status of the same step appears normally and
            // still goes with the end of the step.
            user.status("Идет подготовка к выводу в Excel");
        });
        EXPECT_THAT(shownWhileWaiting, ElementsAre("Проверьте исходные данные по фидеру Ф-1")) << what;
        EXPECT_THAT(statusTexts(), ElementsAre("Проверьте исходные данные по фидеру Ф-1"))
            << "the end of the step takes its status along, after " << what;
    }
}

/// Counts the times a widget is painted.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a paint event and 0 for others.
        paints += event->type() == QEvent::Paint;
        // False passes the event on, so the widget is still painted.
        return false;
    }
    int paints = 0;
};

TEST_F(QtUserTest, StatusWindowsShowAtOnceOverTheFormInUse) {
    Window corner = open(
        "b",
        [](SampleForm& f) -> Item {
            return f.label("В углу рабочей области, далеко от верхнего правого угла");
        },
        0, Qt::AlignLeft | Qt::AlignBottom);
    // The form's place is mapped to the main window, because the board's geometry is given in its
    // coordinates.
    const QRect formPlace(corner.frame().mapTo(&shell.mainWindow(), QPoint()), corner.frame().size());
    // Installing an event filter needs a widget that is not const, while board returns a const
    // one.
    const PaintCounter counter(const_cast<StatusBoard&>(board()));
    shell.run([&] { user.notice("Вывод информации закончен ", 60); });
    EXPECT_TRUE(formPlace.contains(board().geometry().center()));
    EXPECT_GT(counter.paints, 0) << "before the action goes on";

    form.activate();
    int paintsBeforeInput = 0;
    QTimer::singleShot(0, [&] {
        // Noted before the key ends the pause, so it shows that the board was painted while the
        // user was still being waited for. The count goes on from the notice above and is not
        // reset.
        paintsBeforeInput = counter.paints;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    shell.run([&] { user.pause("Эта точка занята"); });
    EXPECT_GT(paintsBeforeInput, 1);
    const QRect formA(form.frame().mapTo(&shell.mainWindow(), QPoint()), form.frame().size());
    EXPECT_TRUE(formA.contains(board().geometry().center()));
}

/// Three fields one below the other, in a form wider than what they say.
struct FieldNoticeTest : QtUserTest {
    // The long label makes the form wide enough to hold a notice beside any of its fields.
    Window fields = open("b", [this](SampleForm& f) -> Item {
        return f.column(
            {f.label("Эта форма шире всего того, что любое из ее полей может сказать о себе в своем окне"),
             f.fields({{"Top", f.field(first(&Piece::kind), "99")},
                       {"Middle", f.field(first(&Piece::length), "9.99")},
                       {"Bottom", f.field(first(&Piece::name))}})});
    });

    QRect placeOf(const QWidget& widget) const {
        return {widget.mapTo(&shell.mainWindow(), QPoint()), widget.size()};
    }
    /// The notice shown beside a field, in the coordinates of the main window.
    QRect noticePlace(const QString& text) const {
        for (const QLabel* label : shell.mainWindow().findChildren<QLabel*>())
            if (label->isVisible() && label->text() == text)
                return placeOf(*label);
        // A null rectangle when no visible label has this text. QRect::contains answers false for
        // it, so a notice that does not appear fails the test.
        return {};
    }
};

TEST_F(FieldNoticeTest, WhatAFieldRefusesIsToldJustBelowItOrAboveItAtTheFootOfTheForm) {
    const QRect form = placeOf(fields.frame());
    for (const auto& [control, typed, notice] : std::vector<std::array<QString, 3>>{
             {"Top", "1x", "Поле принимает целое число до 2 цифр; минус — только первым знаком"},
             {"Bottom", "Длинное имя", "Поле принимает до 8 знаков"}}) {
        fields.type(control, typed);
        const QRect field = placeOf(fields.widget(control));
        const QRect place = noticePlace(notice);
        EXPECT_TRUE(form.contains(place)) << control;
        EXPECT_FALSE(place.intersects(field)) << control;
        // QRect::bottom is the last row inside the rectangle, so bottom + 1 is the first row below
        // the field and top - 1 the last one above it. The notice touches the field without
        // covering it.
        EXPECT_EQ(control == "Top" ? place.top() : place.bottom(),
                  control == "Top" ? field.bottom() + 1 : field.top() - 1);
        EXPECT_TRUE(fields.hasFocus(control)) << "the notice takes no focus";
        // In the second round this also shows that the notice of the top field has gone.
        EXPECT_THAT(statusTexts(), ElementsAre(notice));
    }
}

TEST_F(QtUserTest, APauseSaysHowToGoOn) {
    QStringList shown;
    // The hint is part of the text on the board, so it is read before the click that ends the
    // pause.
    QTimer::singleShot(0, [&] {
        shown = statusTexts();
        QTest::mouseClick(&form.frame(), Qt::LeftButton);
    });
    shell.run([&] { user.pause("Эта точка занята"); });
    EXPECT_THAT(
        shown, ElementsAre("Эта точка занята\n\nНажмите любую клавишу или щелкните мышью, чтобы продолжить"));
    EXPECT_THAT(statusTexts(), ElementsAre());
}

TEST_F(QtUserTest, EscStopsWorkOrEndsAPauseAndClosesNothing) {
    shell.run([&] {
        pressSoon(Qt::Key_Escape);
        user.status("Working");
        EXPECT_TRUE(user.stopRequested());
        // Asking takes the request away: one Esc answers true once, and the next question answers
        // false.
        EXPECT_FALSE(user.stopRequested());
        pressSoon(Qt::Key_Escape);
        user.pause("Look");
    });
    EXPECT_TRUE(ui.isOpen("a"));
}

TEST_F(QtUserTest, AFileGoesToTheProgramThatTheSystemHasForItsKindUnlessItIsMissing) {
    const DocumentRecorder office;
    QStringList handedOver;
    // Writes the file, has it opened and compares the whole list so far, so an extra, lost or
    // reordered document shows up at once.
    const auto open = [&](const QString& name) {
        replaceFile(place.filePath(name), "content");
        EXPECT_TRUE(user.openFile(place.filePath(name)));
        handedOver << QDir::toNativeSeparators(place.filePath(name));
        EXPECT_EQ(office.documents(handedOver.size()),
                  handedOver); // one at a time, so that they keep their order
    };
    for (const QString name : {"Потери за март.xlsx", "Руководство ТИЗ-10.doc", "sxema.bmp"})
        open(name);
    // Not added to handedOver, so if the missing file were passed on, the check for the next file
    // would fail.
    user.openFile(place.filePath("Нет такого.xlsx"));
    open("Итоги.xlsx");
}

TEST_F(QtUserTest, AFileThatNoProgramTakesIsNotOpened) {
    const DocumentRecorder office(DocumentRecorder::Takes::Nothing);
    const QString path = place.filePath("Потери за март.unknown-kind");
    replaceFile(path, "content");
    EXPECT_FALSE(user.openFile(path));
    // A missing file gives false as well, so the answer does not tell the two cases apart.
    EXPECT_FALSE(user.openFile(place.filePath("Нет такого.xlsx")));
}

TEST_F(QtUserTest, FileDialogsGiveNamesWithCyrillicLettersAndBlanksAsTyped) {
    // The name is typed without an extension, and the answer is expected to carry .txt.
    chooseSoon("Сеть района №5");
    EXPECT_EQ(user.chooseFileToSave({.extension = "txt", .suggestion = place.path()}),
              place.filePath("Сеть района №5.txt"));

    replaceFile(place.filePath("Карточки ЦДУ.TXT"), "0");
    // The extension is there already, though in capitals; the name must come back unchanged and
    // without a second one.
    chooseSoon("Карточки ЦДУ.TXT");
    EXPECT_EQ(user.chooseFileToOpen({.extension = "txt", .suggestion = place.path()}),
              place.filePath("Карточки ЦДУ.TXT"));

    QDir(place.path()).mkdir("Архив 2026 г");
    const QString current = QDir::currentPath();
    // chooseFolder is given no starting folder here, so the current directory is what the typed
    // relative name is resolved against. It belongs to the whole process and is put back
    // afterwards.
    QDir::setCurrent(place.path());
    chooseSoon("Архив 2026 г");
    EXPECT_EQ(user.chooseFolder("Папка"), place.filePath("Архив 2026 г"));
    QDir::setCurrent(current);
}

} // namespace
} // namespace tiz
