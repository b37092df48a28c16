#pragma once

#include "dist/core/context.h"
#include "dist/core/hierarchy/copy_buffer.h"
#include "dist/core/transfer/data_set.h"
#include "platform/ui/shell.h"

#include <optional>

namespace tiz::dist {

/// The whole program tiz10 in one working folder.
class Application {
public:
    explicit Application(QString folderPath);

    /// Checks and tidies the folder, and opens the first windows. False when the folder was refused.
    bool start();

    Shell& shell() { return shell_; }
    /// There is one once start() has opened the folder.
    Context& context() { return *context_; }

private:
    bool openFolder();
    void addCoreWindows();
    void menu10();
    void addDatabaseMenu();
    void addHelpMenu();

    void loadDataSet(Archive archive);
    void cleanDatabase();
    void closeEditors();
    void wizerrorhandler(const std::exception& error);

    QString folderPath_;
    Shell shell_{"ТИЗ-10 Нортан", "tiz00"};
    std::optional<Folder> folder_;
    std::optional<Context> context_;
    std::optional<CopyBuffer> buffer_;
};

} // namespace tiz::dist
