#pragma once

#include "platform/ui/shell.h"
#include "tizoc/core/context.h"

#include <optional>

namespace tiz::tizoc {

/// The whole of `tizoc`: the shell with its menus, and the windows and commands of all areas under
/// the names by which they reach each other.
class Program {
public:
    explicit Program(QString workingFolder);

    /// Checks and tidies the folder and opens the first windows. When the folder cannot be worked in,
    /// tells the user why, ends the program and returns false.
    bool start();

    Shell& shell() { return shell_; }
    /// Only after a successful start.
    Context& context() { return *context_; }

private:
    bool openFolder();
    void wizerrorhandler(const std::exception& error);
    void addAreas();

    QString path_;
    std::optional<Folder> folder_;
    std::optional<Context> context_;
    Shell shell_{"ТИЗ-ОС-нр", "tizoc00"};
};

} // namespace tiz::tizoc
