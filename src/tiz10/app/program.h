#pragma once

#include "platform/ui/shell.h"
#include "tiz10/core/context.h"
#include "tiz10/core/hierarchy/copy_buffer.h"

#include <optional>

namespace tiz::tiz10 {

/// The whole of `tiz10`: the shell with its menus, and the windows and commands of all areas under
/// the names by which they reach each other.
class Program {
public:
    explicit Program(QString workingFolder);

    /// Checks and tidies the folder and opens the first windows. When the folder cannot be worked in,
    /// tells the user why and returns false.
    bool start();

    Shell& shell() { return shell_; }
    /// Only after a successful start.
    Context& context() { return *context_; }

private:
    bool openFolder();
    void wizerrorhandler(const std::exception& error);
    void addAreas();

    QString path_;
    Shell shell_{"ТИЗ-10 Нортан", "tiz00"};
    std::optional<Folder> folder_;
    std::optional<Context> context_;
    std::optional<CopyBuffer> buffer_;
};

} // namespace tiz::tiz10
