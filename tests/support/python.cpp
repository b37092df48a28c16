#include "support/python.h"

#include "platform/base/files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tiz {
namespace {

constexpr int patienceMs = 120'000;

struct Outcome {
    bool succeeded = false;
    QByteArray output;
    QByteArray errors;
};

Outcome runDirectly(const QStringList& arguments) {
    QProcess python;
    python.start("/usr/bin/python3", arguments);
    const bool succeeded = python.waitForFinished(patienceMs) &&
                           python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    return {succeeded, python.readAllStandardOutput(), python.readAllStandardError()};
}

#ifdef Q_OS_WIN

/// Under Wine, the Linux path of a file; nothing on Windows itself.
std::optional<QString> hostPath(const QString& path) {
    using UnixName = char* (*)(const wchar_t*);
    static const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    char* name = unixName ? unixName(qUtf16Printable(QDir::toNativeSeparators(path))) : nullptr;
    if (!name)
        return std::nullopt;
    const QString host = QString::fromUtf8(name);
    HeapFree(GetProcessHeap(), 0, name);
    return host;
}

/// An argument that is a Windows path reaches a Linux program as the Linux path of the same file.
QStringList hostArguments(QStringList arguments) {
    static const QRegularExpression windowsPath("^[A-Za-z]:[/\\\\]");
    for (QString& argument : arguments)
        if (windowsPath.match(argument).hasMatch())
            argument = hostPath(argument).value_or(argument);
    return arguments;
}

/// Wine starts a Linux program on its own, with no pipes to the caller and nothing to wait for. So a shell
/// leaves Python's output and its exit code in files, and the test waits for the last of them.
Outcome runUnderWine(const QStringList& arguments) {
    const QTemporaryDir outcome;
    const QString linuxOutcome = *hostPath(outcome.path());
    QProcess::startDetached("/bin/sh",
                            QStringList{"-c", R"(cd "$1" && shift && /usr/bin/python3 "$@" >output 2>errors
                                                         echo $? >code.new && mv code.new code)",
                                        "sh", linuxOutcome} +
                                hostArguments(arguments));
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(outcome.filePath("code")) && !clock.hasExpired(patienceMs))
        QThread::msleep(10);
    if (!QFile::exists(outcome.filePath("code")))
        return {.errors = "no answer in time"};
    return {readFile(outcome.filePath("code")).trimmed() == "0", readFile(outcome.filePath("output")),
            readFile(outcome.filePath("errors"))};
}

Outcome run(const QStringList& arguments) {
    return hostPath(QDir::tempPath()) ? runUnderWine(arguments) : runDirectly(arguments);
}

#else

Outcome run(const QStringList& arguments) {
    return runDirectly(arguments);
}

#endif

} // namespace

QString runPython(const QString& script, const QStringList& arguments) {
    const Outcome outcome = run(QStringList{"-X", "utf8", "-c", "import sys\n" + script} + arguments);
    if (!outcome.succeeded)
        ADD_FAILURE() << "Python failed:\n" << outcome.errors.toStdString();
    return QString::fromUtf8(outcome.output).trimmed();
}

} // namespace tiz
