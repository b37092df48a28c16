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

bool openDocument(const QString& path) {
    return QProcess::startDetached("xdg-open", {path});
}

#endif

} // namespace tiz
