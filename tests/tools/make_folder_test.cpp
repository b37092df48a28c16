/*
 * Runs the make_folder tool as a separate process and checks its exit code, its Russian messages
 * and what it leaves on disk. The tool is expected beside the test executable. One test follows
 * successful runs, the other the refusals, which must change nothing.
 */
#include "platform/base/files.h"
#include "support/printers.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gmock/gmock.h>

namespace tiz {
namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Waits up to two minutes. Both streams are read as UTF-8, and trimming drops the line end, so
// messages can be compared whole.
ToolRun makeFolder(const QStringList& arguments) {
    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + "/make_folder", arguments);
    tool.waitForFinished(120'000);
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(tool.readAllStandardError()).trimmed()};
}

TEST(MakeFolder, SaysInRussianWhatItMadeAndWhere) {
    const TempFolder place;
    // The folder does not exist yet and its name has a space and Cyrillic letters, so creating it
    // and passing the path are tested as well.
    const QString folder = place.filePath("Район 1");
    const ToolRun made = makeFolder({"tiz10", folder});
    EXPECT_EQ(made.exitCode, 0) << made.errors;
    EXPECT_EQ(made.output, "Сделана рабочая папка tiz10: " + QDir::toNativeSeparators(folder));
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("fider.dbf")));

    const ToolRun demo = makeFolder({"tizoc", place.filePath("Сеть"), "--demo"});
    EXPECT_EQ(demo.output, "Сделана рабочая папка tizoc с примером сети: " +
                               QDir::toNativeSeparators(place.filePath("Сеть")));
}

TEST(MakeFolder, RefusesInRussianAndTouchesNothing) {
    const TempFolder place;
    // A single file is enough to make the folder count as not empty.
    replaceFile(place.filePath("письмо.txt"), "текст");
    const auto before = filesOf(place.path());

    const ToolRun full = makeFolder({"tiz10", place.path()});
    EXPECT_EQ(full.exitCode, EXIT_FAILURE);
    EXPECT_EQ(full.errors, "Папка " + QDir::toNativeSeparators(place.path()) +
                               " не пуста. Рабочую папку можно сделать только в пустой.");
    EXPECT_EQ(filesOf(place.path()), before);

    // No arguments, an unknown program and a missing folder all lead to the usage text.
    for (const QStringList& arguments : {QStringList{}, {"tiz11", place.filePath("новая")}, {"tiz10"}}) {
        const ToolRun wrong = makeFolder(arguments);
        EXPECT_EQ(wrong.exitCode, EXIT_FAILURE) << arguments.join(' ');
        EXPECT_THAT(wrong.errors, HasText("Вызов: make_folder tiz10|tizoc ПАПКА [--demo]"));
        EXPECT_TRUE(wrong.output.isEmpty());
    }
    // The arguments are checked before the folder is made, so the wrong program name leaves none
    // behind.
    EXPECT_FALSE(QFileInfo::exists(place.filePath("новая")));
}

} // namespace
} // namespace tiz
