#pragma once

#include <QFile>
#include <QString>

namespace tiz {

/// Takes the right to write from a file or a folder while it lives, as a user meets it. A process of root,
/// which may write anywhere, gives up that power meanwhile.
class WriteProtection {
public:
    explicit WriteProtection(QString path);
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;
    ~WriteProtection();

    /// Windows keeps no read-only mark for a folder, so there a folder cannot be protected this way.
#ifdef Q_OS_WIN
    static constexpr bool coversFolders = false;
#else
    static constexpr bool coversFolders = true;
#endif

private:
    QString path_;
    QFile::Permissions before_;
    bool overrode_;
};

} // namespace tiz
