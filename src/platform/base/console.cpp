#include "platform/base/console.h"

#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tiz {
namespace {

#ifdef Q_OS_WIN
/// A console window of Windows reads bytes in its own code page, 866 in Russia, whatever a program means by
/// them; so it is given the letters themselves.
bool writeToConsole(const QString& text) {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (error == INVALID_HANDLE_VALUE || !GetConsoleMode(error, &mode))
        return false; // a file or a pipe
    const std::wstring letters = text.toStdWString();
    DWORD written = 0;
    return WriteConsoleW(error, letters.data(), static_cast<DWORD>(letters.size()), &written, nullptr);
}
#else
bool writeToConsole(const QString&) {
    return false;
}
#endif

} // namespace

void printError(const QString& line) {
    if (!writeToConsole(line + '\n'))
        std::cerr << line.toStdString() << '\n';
}

} // namespace tiz
