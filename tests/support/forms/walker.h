#pragma once

#include "shared/error_log.h"
#include "support/forms/driver.h"
#include "support/forms/window_survey.h"
#include "support/scripted_user.h"

#include <functional>
#include <set>

namespace tiz {

/// Goes through a program like a curious newcomer: finds the controls by itself, uses each once, and goes
/// into every window that opens. It agrees to everything, and reads back the files that it has saved.
///
/// It fails the test when a move leaves a row in `save_err` (as a name that is not wired does), when a
/// window does not fit the screen (at 100 % display scaling; at more it may scroll), cuts a caption or cannot
/// be closed, and when a diagram shows two labels that overlap.
class Walker {
public:
    /// Either program's TestProgram; it is started again whenever a move ends it. `otherFolder` is a second
    /// working folder, which serves every folder and file chooser.
    template <class TestProgram>
    Walker(TestProgram& program, const QString& otherFolder)
        : ui_([&program] { return std::ref(program.ui()); }),
          save_err_([&program] { return std::ref(program.tables().save_err); }),
          restart_([&program] { program.restart(); }) {
        user_.folder = otherFolder;
        takeSeat();
    }

    /// Walks the windows that `open` opens, calling it again while they have unused controls.
    void walkFrom(const QString& name, const std::function<void()>& open);
    /// Walks a window that the program starts with, except for the moves whose names start as in `except`:
    /// a caption, or "page 2". `prepare` runs before each move.
    void walkWindow(
        const QString& name, const QStringList& except = {}, const std::function<void()>& prepare = [] {});
    /// Walks the toolbar, the hot keys and the menus.
    void walkCommands();
    /// Previews the error log with a row in it, which no sound move leaves, and empties it again.
    void printErrorLog();
    /// Makes all controls new again, for a walk over another object.
    void forget() { used_.clear(); }

    /// Expects that the walks so far have been in these windows; names are separated by blanks.
    void expectSeen(const QString& windows) const;
    /// Expects that they have previewed these report layouts, each with something in its rows.
    void expectPrinted(const QString& layouts) const;

private:
    class CuriousUser : public ScriptedUser {
    public:
        QString folder;

        QString chooseFolder(const QString&) override { return folder; }
        QString chooseFileToSave(const FileRequest& request) override;
        QString chooseFileToOpen(const FileRequest& request) override { return chooseFileToSave(request); }
    };

    using Survey = std::function<std::vector<Move>()>;

    Driver& ui() const { return ui_(); }
    void takeSeat();
    void makeAll(const QString& place, const Survey& survey);
    void make(const Move& move);
    void walkOpened(const QStringList& openBefore);
    void walkAndClose(const QString& name);
    std::vector<Move> movesOf(const QString& name);
    void fail(const QString& fault);

    std::function<Driver&()> ui_;
    std::function<Table<LoggedError>&()> save_err_;
    std::function<void()> restart_;
    CuriousUser user_;
    QStringList path_;         ///< the moves that have led here
    std::set<QString> used_;   ///< moves that need not be made again
    std::set<QString> made_;   ///< moves that have ever been made
    std::set<QString> seen_;   ///< windows
    std::set<QString> faults_; ///< each is reported once
    int interruptions_ = 0;    ///< how often a window has closed while it was being walked
};

} // namespace tiz
