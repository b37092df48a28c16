// Makes a working folder. The programs create no tables themselves and start nowhere else.

#include "demo_cases.h"
#include "platform/base/console.h"
#include "platform/base/fault.h"
#include "platform/tables/folder.h"
#include "platform/tables/new_folder.h"
#include "tiz10/core/tables.h"
#include "tizoc/core/tables.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using namespace tiz;

// Returns the exit code, so that main can report and leave in one statement.
int refuse(const QString& reason) {
    printError(reason);
    return EXIT_FAILURE;
}

// Hidden and system entries are named because isEmpty leaves them out by default; a folder with
// just a hidden file is not empty either.
bool holdsAnything(const QDir& folder) {
    return !folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The folder and its tables are closed on return, before addDemoCases opens the same path again.
template <class Tables>
void makeFolder(const QString& path, const QString& program, FolderContent content) {
    Folder folder(path);
    Tables tables{folder};
    fillNewFolder(folder, program, content);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // The option may stand anywhere and is taken out once, leaving two arguments. A second
    // "--demo" would remain as a third and bring up the usage text.
    const FolderContent content =
        arguments.removeOne("--demo") ? FolderContent::Demo : FolderContent::Starter;
    if (arguments.size() != 2 || (arguments[0] != "tiz10" && arguments[0] != "tizoc"))
        return refuse(
            "Вызов: make_folder tiz10|tizoc ПАПКА [--demo]\n"
            "Делает пустую папку рабочей папкой программы; с --demo в неё добавляется пример сети.");

    const QString& program = arguments[0];
    const QString& path = arguments[1];
    const QString shown = QDir::toNativeSeparators(QDir(path).absolutePath());
    // Succeeds for a folder that already exists, so its emptiness needs a check of its own.
    if (!QDir().mkpath(path))
        return refuse("Не удалось создать папку " + shown);
    if (holdsAnything(path))
        return refuse("Папка " + shown + " не пуста. Рабочую папку можно сделать только в пустой.");
    try {
        (program == "tiz10" ? makeFolder<tiz10::Tables> : makeFolder<tizoc::Tables>)(path, program, content);
        // For tiz10 the demo content from makeFolder is complete; only tizoc has cases to
        // calculate.
        if (program == "tizoc" && content == FolderContent::Demo)
            tizoc::addDemoCases(path);
    } catch (const Fault& fault) {
        return refuse(fault.message());
    }
    printLine(QString("Сделана рабочая папка %1%2: %3")
                  .arg(program, content == FolderContent::Demo ? " с примером сети" : "", shown));
    return EXIT_SUCCESS;
}
