/*
 * Checks how high a form's frame becomes: boxes shown in turn count by the larger one, and a form
 * too long for the screen is laid out without a Qt warning. Both tests declare a form with fields
 * bound to the fixture's pieces and read it through the returned Window. Warnings gather in a
 * static list while a QtWarnings object lives.
 */
#include "kit_fixture.h"
#include "platform/ui/frame.h"

namespace tiz {
namespace {

using FrameTest = KitFixture;

/// Notes the warnings that Qt gives while it lives.
class QtWarnings {
public:
    QtWarnings() : previous_(qInstallMessageHandler(note)) { noted().clear(); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    // Static, because a Qt message handler is a plain function and cannot carry an object; hence
    // the constructor empties the list.
    static QStringList& noted() {
        static QStringList texts;
        return texts;
    }

private:
    static void note(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg)
            noted() << text;
    }

    QtMessageHandler previous_;
};

/// Boxes that stand in turn in one place: a tall one while the piece is used, a low one otherwise.
Item alternatives(SampleForm& f, RowRef<Piece>& piece) {
    const auto box = [&](const QString& title, int lines, bool shownWhenUsed) -> Control& {
        std::vector<Items> fields;
        for (int line = 1; line <= lines; ++line)
            fields.push_back({QString("%1 %2").arg(title).arg(line), f.field(piece(&Piece::length))});
        // The condition keeps a reference to the caller's RowRef, which must therefore outlive the
        // form.
        return f.group(title, {f.fields(fields)}).visibleWhen([&piece, shownWhenUsed] {
            return piece->used == shownWhenUsed;
        });
    };
    return f.column({f.checkBox("Used", piece(&Piece::used)), box("Tall", 8, true), box("Low", 5, false)});
}

TEST_F(FrameTest, AFormWhoseBoxesTakeTurnsGrowsOnlyToTheLargerOfThem) {
    // Piece 3 is used, so this form shows the tall box; piece 1 starts unused and shows the low
    // one.
    RowRef<Piece> used{pieces, 3};
    const int tallAlone = open("tall", [&](SampleForm& f) { return alternatives(f, used); }).frame().height();
    shell.close("tall");

    Window form = open("turns", [&](SampleForm& f) { return alternatives(f, first); });
    const int low = form.frame().height();
    // Three presses turn used to true, false and true, so the tall box is the one shown at the
    // end.
    for (int turn = 0; turn < 3; ++turn)
        form.press("Used");

    EXPECT_LT(low, tallAlone);
    EXPECT_EQ(form.frame().height(), tallAlone) << "the two boxes never count together";
}

TEST_F(FrameTest, AFormTallerThanTheRoomScrollsWithoutAComplaint) {
    const QtWarnings warnings;
    Window form = open("long", [&](SampleForm& f) -> Item {
        std::vector<Items> lines;
        for (int line = 1; line <= 40; ++line)
            lines.push_back({QString("Line %1").arg(line), f.field(first(&Piece::length))});
        return f.fields(lines);
    });
    EXPECT_FALSE(form.fitsScreen());
    EXPECT_THAT(QtWarnings::noted(), testing::IsEmpty());
}

} // namespace
} // namespace tiz
