#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <map>

namespace tiz {

/// An empty folder that goes away with the object. Its name has Cyrillic letters and blanks, as the working
/// folders of users often have.
class TempFolder {
public:
    TempFolder();

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

/// The content of every file of a folder by name, to show that nothing changed.
std::map<QString, QByteArray> filesOf(const QString& folder);

} // namespace tiz
