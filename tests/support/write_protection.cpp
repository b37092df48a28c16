/*
 * Clears the write rights of a path on construction and restores the former ones on destruction.
 * On Linux the calling thread also drops its effective capability to override rights for that
 * time, and gets it back if it had it.
 */
#include "support/write_protection.h"

#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace tiz {
namespace {

#ifdef Q_OS_LINUX
/// Root writes past the rights of files by this capability of the calling thread. Returns whether it had it.
bool overrideRights(bool wanted) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, data);
    const unsigned capability = 1U << CAP_DAC_OVERRIDE;
    const bool had = data[0].effective & capability;
    // Raising takes no more than the permitted set holds, since the kernel refuses a capability
    // outside it.
    data[0].effective =
        wanted ? data[0].effective | (data[0].permitted & capability) : data[0].effective & ~capability;
    syscall(SYS_capset, &header, data);
    return had;
}
#else
bool overrideRights(bool) {
    return false;
}
#endif

} // namespace

WriteProtection::WriteProtection(QString path)
    : path_(std::move(path)), before_(QFile::permissions(path_)), overrode_(overrideRights(false)) {
    const QFile::Permissions reading = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions searching = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // A folder keeps its search right, without which its files could not be reached at all.
    QFile::setPermissions(path_, QFileInfo(path_).isDir() ? reading | searching : reading);
}

WriteProtection::~WriteProtection() {
    if (overrode_)
        overrideRights(true);
    QFile::setPermissions(path_, before_);
}

} // namespace tiz
