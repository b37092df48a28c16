#pragma once

#include <QString>
#include <functional>

namespace tiz {

class User;

/// Runs `read` over files that the user has brought. A missing or damaged one is no error of the program: the
/// user is told, and the result is false.
bool readsWell(User& user, const std::function<void()>& read);

/// Faults with "Файл … не существует" unless the file exists in some letter case.
void requireFile(const QString& path);

/// Faults unless the table file has the column by which its kind is told.
void requireColumn(const QString& path, const QString& column);

} // namespace tiz
