#pragma once

#include "platform/tables/new_folder.h"
#include "support/forms/driver.h"
#include "support/temp_folder.h"
#include "tiz10/app/program.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/support/network_builder.h"

namespace tiz::tiz10 {

/// The whole program, started in a folder of its own, with a driver at its controls. A test holds one, or its
/// fixture derives from it.
class TestProgram {
public:
    /// `prepare` may fill the tables before the program starts.
    explicit TestProgram(FolderContent content = FolderContent::Starter,
                         const std::function<void(Tables&)>& prepare = {});

    /// Ends the program, if it still runs, and starts it again. False when it refuses the folder.
    bool restart();
    /// Ends the program and lets go of its folder.
    void quit();

    QString path() const { return dir_.path(); }
    Driver& ui() { return *driver_; }
    ScriptedUser& user() { return driver_->user; }
    Shell& shell() { return program_->shell(); }
    Context& context() { return program_->context(); }
    Tables& tables() { return context().tables; }

    Window navigator() { return ui().window(window::navigator); }
    /// Clicks a node in the tree of the navigator, or of another window.
    void select(const KeyChain& object, const QString& window = window::navigator);
    /// Selects the object and presses "Вход". For a modal form, call `ui().inModal()` first.
    void enter(const KeyChain& object);
    /// The names in the tree from top to bottom, collapsed ones too, each after a dot for every level above
    /// it.
    QStringList tree(const QString& window = window::navigator);

private:
    TempFolder dir_;
    std::optional<Program> program_;
    std::optional<Driver> driver_;
};

} // namespace tiz::tiz10
