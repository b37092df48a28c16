#pragma once

#include "platform/tables/new_folder.h"
#include "support/forms/driver.h"
#include "support/temp_folder.h"
#include "tizoc/app/program.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/core/network.h"

#include <memory>

namespace tiz::tizoc {

/// The whole program, started in a new working folder and worked through `ui()`.
class TestProgram {
public:
    explicit TestProgram(FolderContent content = FolderContent::Starter);

    Driver& ui() { return *driver_; }
    Shell& shell() { return program_->shell(); }
    Context& context() { return program_->context(); }
    Tables& tables() { return context().tables; }

    /// Presses a button of the main form.
    void press(const QString& button) { ui().window(window::main).press(button); }
    /// Unticks "Запрет изменения схемы сети".
    void unlockScheme();
    /// Prepares tables or state behind the user's back, as one committed action.
    void arrange(const Action& change) { shell().run(change); }
    void setNetwork(const Network& network);

    /// Leaves the program by its menu.
    void quit();
    /// Starts it in the same folder, after ending it if it runs. False when it refuses to start.
    bool restart();

    TempFolder dir;

private:
    std::unique_ptr<Program> program_;
    std::unique_ptr<Driver> driver_;
};

/// The program over the network and settings of `MarchFolder`.
class MarchProgram : public TestProgram {
public:
    MarchProgram();
};

} // namespace tiz::tizoc
