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

    /// Windows heeds no read-only mark on a folder: only its access rights keep a program out. Wine, which
    /// runs the tests of the Windows build, turns those into the Unix rights, which do not bind root.
#ifdef Q_OS_WIN
    static constexpr bool coversFolders = false;
#else
    static constexpr bool coversFolders = true;
#endif
    static constexpr char noFolders[] = "a folder of Windows is kept from writing only by its access rights";

private:
    QString path_;
    QFile::Permissions before_;
    bool overrode_;
};

} // namespace tiz
