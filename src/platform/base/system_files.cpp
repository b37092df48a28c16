#include "platform/base/system_files.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tiz::os {
namespace {

Refusal refusalOfErrno(int error) {
    switch (error) {
    case 0:
        return Refusal::None;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Refusal::DiskFull;
    case EIO:
        return Refusal::DiskError;
    case EACCES:
    case EPERM:
    case EROFS:
        return Refusal::NotWritable;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return Refusal::InUse;
    default:
        return Refusal::Other;
    }
}

#ifdef _WIN32

constexpr DWORD diskQuotaExceeded = 1295; // ERROR_DISK_QUOTA_EXCEEDED, which not every SDK names

Refusal refusalOf(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS:
        return Refusal::None;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case diskQuotaExceeded:
        return Refusal::DiskFull;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return Refusal::NotWritable;
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETNAME_DELETED:
    case ERROR_IO_DEVICE:
        return Refusal::DiskError;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return Refusal::InUse;
    default:
        return Refusal::Other;
    }
}

Refusal lastRefusal() {
    return refusalOf(GetLastError());
}

/// Opens the file for writing, lets the work use it and closes it. The work returns false on a failure.
template <class Work>
Refusal withFile(const std::filesystem::path& path, DWORD creation, Work work) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastRefusal();
    const Refusal refusal = work(file) ? Refusal::None : lastRefusal();
    // As on Linux, a failure to close counts, though a disk of the network tells mostly when it is flushed.
    if (!CloseHandle(file) && refusal == Refusal::None)
        return lastRefusal();
    return refusal;
}

bool moveTo(HANDLE file, std::int64_t offset) {
    LARGE_INTEGER position;
    position.QuadPart = offset;
    return SetFilePointerEx(file, position, nullptr, FILE_BEGIN);
}

bool writeAll(HANDLE file, std::int64_t offset, std::string_view bytes) {
    if (!moveTo(file, offset))
        return false;
    constexpr std::size_t largestPiece = 1 << 30;
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), static_cast<DWORD>(std::min(bytes.size(), largestPiece)), &written,
                       nullptr))
            return false;
        if (written == 0) { // the system took nothing and named no cause: taken for a full disk, as on Linux
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool isMarkedReadOnly(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool isThere(const std::filesystem::path& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace

Refusal write(const std::filesystem::path& file, std::int64_t offset, std::string_view bytes) {
    return withFile(file, OPEN_ALWAYS, [&](HANDLE handle) { return writeAll(handle, offset, bytes); });
}

Refusal resize(const std::filesystem::path& file, std::int64_t size) {
    return withFile(file, OPEN_ALWAYS,
                    [&](HANDLE handle) { return moveTo(handle, size) && SetEndOfFile(handle); });
}

/// The system keeps a folder's list of files safe by itself.
Refusal flush(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Refusal::None;
    return withFile(path, OPEN_EXISTING, [](HANDLE handle) { return FlushFileBuffers(handle) != 0; });
}

/// Replacing a file that another program has open is refused as if the file could not be written.
Refusal rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Refusal::None;
    const DWORD error = GetLastError();
    if (error == ERROR_ACCESS_DENIED && isThere(to) && !isMarkedReadOnly(to))
        return Refusal::InUse;
    return refusalOf(error);
}

Refusal remove(const std::filesystem::path& file) {
    if (DeleteFileW(file.c_str()))
        return Refusal::None;
    const DWORD error = GetLastError();
    return isMissing(error) ? Refusal::None : refusalOf(error);
}

Refusal openForWriting(const std::filesystem::path& file) {
    const Refusal refusal = withFile(file, OPEN_EXISTING, [](HANDLE) { return true; });
    return refusal == Refusal::Other && !isThere(file) ? Refusal::None : refusal;
}

/// Qt speaks to the system directly, which keeps its word in `GetLastError`; the C library also sets `errno`.
/// A call that succeeds may leave a word too, so a cause that the system names comes first.
Refusal lastLibraryRefusal() {
    const Refusal system = refusalOf(GetLastError());
    return system != Refusal::None && system != Refusal::Other ? system : refusalOfErrno(errno);
}

void forgetLastFailure() {
    SetLastError(ERROR_SUCCESS);
    errno = 0;
}

#else

Refusal lastRefusal() {
    return refusalOfErrno(errno);
}

/// Opens the file for writing, lets the work use it and closes it. The work returns false on a failure.
template <class Work>
Refusal withFile(const std::filesystem::path& path, int flags, Work work) {
    const int file = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (file < 0)
        return lastRefusal();
    const Refusal refusal = work(file) ? Refusal::None : lastRefusal();
    const bool closed = ::close(file) == 0; // a network disk may tell only now that it is full
    return refusal != Refusal::None || closed ? refusal : lastRefusal();
}

bool writeAll(int file, std::int64_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(file, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(written);
        offset += written;
    }
    return true;
}

} // namespace

Refusal write(const std::filesystem::path& file, std::int64_t offset, std::string_view bytes) {
    return withFile(file, O_WRONLY | O_CREAT, [&](int handle) { return writeAll(handle, offset, bytes); });
}

Refusal resize(const std::filesystem::path& file, std::int64_t size) {
    return withFile(file, O_WRONLY | O_CREAT, [&](int handle) { return ::ftruncate(handle, size) == 0; });
}

Refusal flush(const std::filesystem::path& path) {
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return lastRefusal();
    const bool flushed = ::fsync(handle) == 0 || errno == EINVAL; // some file systems cannot flush a folder
    const Refusal refusal = flushed ? Refusal::None : lastRefusal();
    ::close(handle);
    return refusal;
}

Refusal rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? Refusal::None : lastRefusal();
}

Refusal remove(const std::filesystem::path& file) {
    return ::unlink(file.c_str()) == 0 || errno == ENOENT ? Refusal::None : lastRefusal();
}

Refusal openForWriting(const std::filesystem::path& file) {
    const Refusal refusal = withFile(file, O_WRONLY, [](int) { return true; });
    return refusal == Refusal::Other && errno == ENOENT ? Refusal::None : refusal;
}

Refusal lastLibraryRefusal() {
    return refusalOfErrno(errno);
}

void forgetLastFailure() {
    errno = 0;
}

#endif

} // namespace tiz::os
