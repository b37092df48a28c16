#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tiz {

class User;

/// Runs `read` over files that the user has brought. A missing or damaged one is no error of the program: the
/// user is told, and the result is false.
bool readsWell(User& user, const std::function<void()>& read);

/// Faults with "Файл … не существует" unless the file exists in some letter case.
void requireFile(const QString& path);

/// Finishes or undoes a save of the set that was cut short, and faults with "Файл … поврежден", naming the
/// set, when its members do not belong together: while another program saves it, when its interrupted save
/// cannot be finished, and when a draft or backup lies beside one, as an earlier version of the programs left
/// them when its save was cut short. `members` begin with the first file that the save writes.
void requireWholeSet(const QString& set, const QStringList& members);

/// Faults unless the table file has the column by which its kind is told.
void requireColumn(const QString& path, const QString& column);

} // namespace tiz
