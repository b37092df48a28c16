#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <map>

namespace tiz {

/// An empty folder that goes away with the object.
class TempFolder {
public:
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

/// The content of every file of a folder by name, to show that nothing changed.
std::map<QString, QByteArray> filesOf(const QString& folder);

} // namespace tiz
