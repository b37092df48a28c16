/*
 * Runs the whole program over a temporary folder for tests that work through its windows. The
 * folder is filled first, then the program and its driver are created together and later replaced
 * together by a restart. Changes made behind the windows go through `arrange`, so they are
 * committed like a user's action.
 */
#include "tizoc/support/forms/test_program.h"

#include "tizoc/core/forms/core_windows.h"
#include "tizoc/core/settings.h"
#include "tizoc/support/method_fixture.h"

namespace tiz::tizoc {

TestProgram::TestProgram(FolderContent content) {
    {
        Folder folder(dir.path());
        Tables tables{folder};
        fillNewFolder(folder, "tizoc", content);
    }
    restart();
}

void TestProgram::unlockScheme() {
    ui().window(window::settings).press("Запрет изменения схемы сети");
}

void TestProgram::setNetwork(const Network& network) {
    arrange([&] {
        replaceNetwork(context(), network);
        renumberBranches(tables());
    });
}

void TestProgram::quit() {
    if (program_ && !shell().hasEnded())
        ui().menu("Выход");
    // The driver works on the program's shell, so it goes first.
    driver_.reset();
    program_.reset();
}

bool TestProgram::restart() {
    // Does nothing on the first call from the constructor, when there is no program yet.
    quit();
    program_ = std::make_unique<Program>(dir.path());
    driver_ = std::make_unique<Driver>(shell());
    return program_->start();
}

MarchProgram::MarchProgram() {
    setNetwork(lineAndTransformer());
    // The program is already running, so the changed record must also be taken into its context.
    arrange([this] {
        setMarch2023(tables().comm_inf.edit(settingsRecord));
        applySettings(context());
    });
}

} // namespace tiz::tizoc
