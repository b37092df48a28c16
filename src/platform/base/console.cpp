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
bool writeToConsole(DWORD stream, const QString& text) {
    const HANDLE console = GetStdHandle(stream);
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
        return false; // a file or a pipe
    const std::wstring letters = text.toStdWString();
    DWORD written = 0;
    return WriteConsoleW(console, letters.data(), static_cast<DWORD>(letters.size()), &written, nullptr);
}
constexpr DWORD errorStream = STD_ERROR_HANDLE, outputStream = STD_OUTPUT_HANDLE;
#else
bool writeToConsole(int, const QString&) {
    return false;
}
constexpr int errorStream = 2, outputStream = 1;
#endif

} // namespace

void printError(const QString& line) {
    if (!writeToConsole(errorStream, line + '\n'))
        std::cerr << line.toStdString() << '\n';
}

void printLine(const QString& line) {
    if (!writeToConsole(outputStream, line + '\n'))
        std::cout << line.toStdString() << '\n' << std::flush;
}

} // namespace tiz
