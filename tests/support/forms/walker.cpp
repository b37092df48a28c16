#include "support/forms/walker.h"

#include "platform/base/fault.h"
#include "platform/diagram/forms/diagram_window.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_stack.h"
#include "support/forms/canvas_driver.h"
#include "support/label_coverings.h"

#include <QAction>
#include <QDir>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

namespace tiz {
namespace {

constexpr QPointF emptySpot(900, 500); ///< of a canvas, px

/// In the order of opening.
QStringList openWindows(const Shell& shell) {
    QStringList names;
    for (const Form* form : shell.windows().forms())
        names.prepend(form->windowName());
    return names;
}

/// The mouse on a node, a line, a transformer and the background, in the mode that the toolbar has switched
/// on.
std::vector<Move> canvasMoves(Driver& ui) {
    // The checked tools become part of the left click's name, so the same click counts as a new
    // move in each mode: with a tool "Pan" checked it is "left click on a node, Pan". The right
    // click carries no mode and is made once for each target.
    QString mode;
    for (const QAction* tool : ui.shell().toolBar().actions())
        mode += tool->isChecked() ? ", " + tool->text() : QString();
    std::vector<Move> moves;
    const auto click = [&](const QString& target, QPointF point) {
        moves.push_back({"left click on " + target + mode, [&ui, point] { CanvasDriver(ui).click(point); }});
        moves.push_back(
            {"right click on " + target, [&ui, point] { CanvasDriver(ui).click(point, Qt::RightButton); }});
    };
    const diagram::Scene& scene = CanvasDriver(ui).scene();
    if (!scene.shaps.empty())
        click("a node", scene.shaps.front().box.center());
    // Segments with record 0 are passed over, and so are those whose record also belongs to a
    // picture: if a picture has record 7, a segment with record 7 is no plain line.
    const auto isLine = [&](const diagram::Segment& run) {
        return run.record != 0 && std::ranges::count(scene.pic, run.record, &diagram::Picture::record) == 0;
    };
    if (const auto line = std::ranges::find_if(scene.lins, isLine); line != scene.lins.end())
        click("a line", line->line.center());
    if (!scene.pic.empty())
        click("a transformer", scene.pic.front().box.center());
    click("the background", emptySpot);
    return moves;
}

/// Whether some row holds a figure other than 0, or is a line of free text.
bool hasContent(const Report& report) {
    for (const ReportTable& table : report.tables)
        for (const ReportRow& row : table.rows)
            for (const ReportCell& cell : row.cells)
                if (cell.number.value_or(0) != 0 || (table.columns.empty() && !cell.text.isEmpty()))
                    return true;
    return false;
}

} // namespace

// The name depends on the extension alone, so opening a file with some extension finds what was
// last saved with it.
QString Walker::CuriousUser::chooseFileToSave(const FileRequest& request) {
    return QDir(folder).filePath("walk." + (request.extension.isEmpty() ? "txt" : request.extension));
}

void Walker::takeSeat() {
    ui().shell().setStandIn({&user_, [this](Form& modal) { walkAndClose(modal.windowName()); },
                             [] { return QColor(Qt::darkGreen); }});
}

// A survey of a single move. It is made again only when makeAll() releases its key.
void Walker::walkFrom(const QString& name, const std::function<void()>& open) {
    makeAll("start", [&] { return std::vector<Move>{{name, open}}; });
}

void Walker::walkWindow(const QString& name, const QStringList& except,
                        const std::function<void()>& prepare) {
    makeAll(name, [&] {
        // Part of the survey, so the window is open again even if the last move closed it.
        ui().shell().open(name);
        prepare();
        std::vector<Move> moves = movesOf(name);
        // A plain prefix test: "page 1" would also leave out "page 12".
        for (const QString& start : except)
            std::erase_if(moves, [&](const Move& move) { return move.name.startsWith(start); });
        return moves;
    });
}

// Does not go through make(), which would report the row as a fault. For the same reason the log
// must be emptied before the next move.
void Walker::printErrorLog() {
    ui().shell().run([this] { logError(save_err_(), Fault(Fault::Kind::BadInput, "Проверка")); });
    ui().menu("Помощь", "Просмотр журнала ошибок");
    ui().menu("Помощь", "Очистить журнал ошибок");
}

void Walker::walkCommands() {
    makeAll("toolbar", [this] { return toolbarMoves(ui()); });
    makeAll("keys", [this] { return keyMoves(ui()); });
    makeAll("menu", [this] { return menuMoves(ui()); });
}

/// Every move can change what is on offer, so `survey` is asked anew after each.
void Walker::makeAll(const QString& place, const Survey& survey) {
    // With the place in the key, equal captions in two windows are two moves.
    const auto keyOf = [&](const Move& move) { return place + ": " + move.name; };
    for (;;) {
        const std::vector<Move> moves = survey();
        const auto next =
            std::ranges::find_if(moves, [&](const Move& move) { return !used_.contains(keyOf(move)); });
        if (next == moves.end())
            return;
        const QString key = keyOf(*next);
        // Marked before it is made, so that a nested walk that comes to the same control does not
        // make it again and recurse without end.
        used_.insert(key);
        made_.insert(key);
        const std::pair before(interruptions_, made_.size());
        // Suppose the move opens a window with OK and Cancel. OK closes it, which raises
        // interruptions_, and made_ has grown, so the key is released. The second time Cancel is
        // pressed, with the same result. The third time nothing is unused, the window is closed
        // from outside and the key stays used. Because made_ never shrinks, a key is released only
        // after progress, and so the loop ends.
        make({key, next->make});
        // A window that has closed by one of its buttons is opened again for the others.
        if (interruptions_ > before.first && made_.size() > before.second)
            used_.erase(key);
    }
}

// path_ holds this move while it and everything it opens are being walked, so fail() can tell how
// a fault was reached. An exception becomes a fault, and the checks below still run.
void Walker::make(const Move& move) {
    path_ << move.name;
    const QStringList openBefore = openWindows(ui().shell());
    try {
        move.make();
        ui().settle();
    } catch (const std::exception& error) {
        fail(error.what());
    }
    for (const LoggedError& error : save_err_())
        fail("save_err: " + error.messg1 + " " + error.messg2);
    walkOpened(openBefore);
    path_.removeLast();
    // Only the outermost move restarts the program. Deeper ones may be running inside calls of the
    // program that has ended, and these must return first.
    if (path_.isEmpty() && ui().shell().hasEnded()) {
        restart_();
        takeSeat();
    }
}

void Walker::walkOpened(const QStringList& openBefore) {
    // The list is a snapshot, and walking one new window may close another, hence the second
    // question.
    for (const QString& name : openWindows(ui().shell()))
        if (!openBefore.contains(name) && ui().isOpen(name))
            walkAndClose(name);
}

void Walker::walkAndClose(const QString& name) {
    ui().settle();
    const Form& form = *ui().shell().find(name);
    // Windows of different kinds may share a name.
    makeAll(name + " " + typeid(form).name(), [&] { return movesOf(name); });
    // One of its own moves has closed the window, perhaps with controls left unused. The count
    // tells makeAll() further up to open it again.
    if (!ui().isOpen(name)) {
        ++interruptions_;
        return;
    }
    // Closing goes through make() like any other move, so a question window that it raises is
    // walked too and logged errors are noticed.
    make({name + ": closing", [&] { ui().shell().close(name); }});
    if (Form* stubborn = ui().shell().find(name)) {
        fail(name + " refuses to close");
        ui().shell().windows().remove(*stubborn);
    }
}

// Gives no moves once the window is closed, which ends makeAll() for it. Being called before each
// move, it also checks the layout in every state the walk reaches.
std::vector<Move> Walker::movesOf(const QString& name) {
    const Form* form = ui().shell().find(name);
    if (!form)
        return {};
    seen_.insert(name);
    for (const QString& fault : layoutFaults(*form))
        fail(name + " " + fault);
    std::vector<Move> moves = movesIn(ui(), *form);
    if (form == diagram::DiagramWindow::find(ui().shell())) {
        for (const QString& pair : overlappingLabels(CanvasDriver(ui()).scene()))
            fail(name + " lets two labels overlap: " + pair);
        // The toolbar and the keys are tried again here under the diagram's own place, apart from
        // the uses counted in walkCommands().
        for (const auto& more : {canvasMoves(ui()), toolbarMoves(ui()), keyMoves(ui())})
            moves.insert(moves.end(), more.begin(), more.end());
    }
    return moves;
}

void Walker::fail(const QString& fault) {
    // insert() reports true only for a new text, so a repeated fault shows just the first path to
    // it.
    if (faults_.insert(fault).second)
        ADD_FAILURE() << fault.toStdString() << "\nafter " << path_.join(" > ").toStdString();
}

void Walker::expectSeen(const QString& windows) const {
    for (const QString& name : windows.split(' '))
        EXPECT_TRUE(seen_.contains(name)) << "The walk never came to " << name.toStdString();
}

// Looks through all previews that user_ has gathered, so the order of the walks does not matter.
// Each name needs a preview of its own layout with content.
void Walker::expectPrinted(const QString& layouts) const {
    for (const QString& layout : layouts.split(' ')) {
        const auto printsIt = [&](const Report& report) {
            return report.layout == layout && hasContent(report);
        };
        EXPECT_TRUE(std::ranges::any_of(user_.previews, printsIt))
            << "Nothing was printed in " << layout.toStdString();
    }
}

} // namespace tiz
