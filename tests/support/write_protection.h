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

private:
    QString path_;
    QFile::Permissions before_;
    bool overrode_;
};

} // namespace tiz
