#pragma once

#include "platform/base/user.h"
#include "platform/ui/action_guard.h"
#include "platform/ui/command.h"
#include "platform/ui/form.h"

#include <map>
#include <memory>
#include <optional>

class QPoint;
class QToolBar;

namespace tiz {

class CommittingUser;
class MainWindow;
class QtUser;
class WindowStack;

/// Takes the place of the person at the screen, for tests.
struct StandIn {
    User* user = nullptr;
    std::function<void(Form&)> useModal; ///< must close it
    std::function<std::optional<QColor>()> chooseColour;
};

struct PopupEntry {
    QString caption;
    Action action; ///< none: a separator
    bool enabled = true;
};

/// The frame of a program: its main window with menus and toolbar, its windows and commands known by name,
/// and the guard round every action of the user. Construct it before the tables, which need its user().
class Shell {
public:
    /// `icon` names a drawing of resources/icons.
    Shell(const QString& title, const QString& icon);
    ~Shell();

    // Setting up

    /// The folder that actions commit and roll back.
    void setFolder(Folder& folder) { guard_.setFolder(folder); }
    /// What to do after an action has failed and been rolled back: the program's `wizerrorhandler`.
    void onError(ErrorHandler handler) { guard_.setErrorHandler(std::move(handler)); }

    /// Lets open(name) make a `Kind(shell, arguments...)`. The arguments are kept by reference.
    template <class Kind, class... Arguments>
    void addWindow(const QString& name, Arguments&... arguments) {
        addCommand(name, [this, name, &arguments...] { open<Kind>(name, arguments...); });
    }
    /// Lets open(name) run an action; a later one of the same name replaces it.
    void addCommand(const QString& name, Action action);

    Menu addMenu(const QString& title);
    /// A pad of the menu bar that acts at once.
    Command& addMenuCommand(const QString& title, Action action);
    Command& addTool(const QString& icon, const QString& tip, Action action);
    Command& addToolSeparator();
    QToolBar& toolBar() const;

    /// Shows the main window.
    void show();
    /// The event loop; returns the exit code when the program has ended.
    int exec();

    // Actions

    User& user() const;
    /// Runs an action of the user: stores the field being typed, acts, commits and refreshes all windows, or
    /// rolls back and calls the error handler. The kit does this for all its controls and commands. `what`
    /// tells the user what started it: "кнопка «Расчет» окна «…»".
    void run(const Action& action, const QString& what = {});
    /// What started the running action, for the error log; empty when that is not known.
    const QString& userAction() const { return userAction_; }
    /// Shows a shortcut menu at a point of the screen and returns; the chosen entry is an action of its own.
    void popup(const QPoint& where, const std::vector<PopupEntry>& entries);
    std::optional<QColor> chooseColour(const QColor& initial);
    /// Ends the program: closes every form with its closing actions and stops the event loop. It returns, and
    /// so do the modal windows, but no further action starts. The empty main window may linger for some
    /// seconds, so that a last notice can be read.
    void cleanup(double lingerSeconds = 0);
    bool hasEnded() const { return stage_ == Stage::Ended; }

    // Windows

    /// Opens the window, or runs the command, that was added under this name.
    void open(const QString& name);
    /// Opens a `Kind(shell, arguments...)` under this name, and waits if it is modal. If a window of that
    /// name is open already, it is brought to the front instead.
    template <class Kind, class... Arguments>
    void open(const QString& name, Arguments&&... arguments) {
        openForm(name, [&] { return std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...); });
    }
    bool isOpen(const QString& name) const { return find(name) != nullptr; }
    /// The open form of that name, or null.
    Form* find(const QString& name) const;
    template <class Kind>
    Kind* find(const QString& name) const {
        return dynamic_cast<Kind*>(find(name));
    }
    /// Closes the window if it is open; false if it refuses.
    bool close(const QString& name);
    /// Closes all windows but the named ones, the latest first, without asking them.
    void closeAll(const QStringList& except = {});

    // For the kit itself and the test driver

    WindowStack& windows() const { return *windows_; }
    MainWindow& mainWindow() const { return *window_; }
    void setStandIn(StandIn standIn);

private:
    enum class Stage { Running, Ending, Ended };

    void openForm(const QString& name, const std::function<std::unique_ptr<Form>()>& make);
    void waitFor(Form& modal);
    void refresh();
    void actionFinished();

    ActionGuard guard_;
    Commands commands_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<WindowStack> windows_;
    std::unique_ptr<QtUser> screen_;
    std::unique_ptr<CommittingUser> user_;
    std::map<QString, Action> named_;
    StandIn standIn_;
    Stage stage_ = Stage::Running;
    bool inEventLoop_ = false;
    QString userAction_;
};

} // namespace tiz
