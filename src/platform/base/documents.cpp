#include "platform/base/documents.h"

#include <QDir>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <thread>
#endif

namespace tiz {

#ifdef Q_OS_WIN

/// The shell may start COM in its own way, so it gets a thread of its own, as Windows advises.
bool openDocument(const QString& path) {
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    bool opened = false;
    std::thread shell([&] {
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        opened = result > 32; // smaller values are errors
        if (SUCCEEDED(com))
            CoUninitialize();
    });
    shell.join();
    return opened;
}

#else

/// xdg-open ends at once with an error when the system has no program for the file. Where no desktop hands
/// the file on, it runs the program itself and ends with it, so one still running after a moment has found
/// one.
bool openDocument(const QString& path) {
    constexpr int answerMs = 2000;
    auto* opener = new QProcess;
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start("xdg-open", {path});
    if (!opener->waitForFinished(answerMs) && opener->state() == QProcess::Running) {
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0 &&
                        opener->error() != QProcess::FailedToStart;
    delete opener;
    return opened;
}

#endif

} // namespace tiz
