#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

/// The calls by which the operating system changes files, and what it means when it refuses one. This is
/// the one place that speaks to the system about files; the rest of the program goes through `Disk`.
namespace tiz::os {

/// Why the system refused: the causes that a user can tell apart and mend.
enum class Refusal {
    None,
    InUse,       ///< another program holds the file
    NotWritable, ///< a read-only file, folder or disk, or no right to write there
    DiskFull,    ///< no room left on the disk, or in the user's share of it
    DiskError,   ///< the disk, or the network that leads to it, failed to read or write
    Other,       ///< a cause that the system does not tell
};

/// Writes the bytes at the offset, creating the file when it does not exist.
Refusal write(const std::filesystem::path& file, std::int64_t offset, std::string_view bytes);
/// Cuts or lengthens the file, creating it when it does not exist.
Refusal resize(const std::filesystem::path& file, std::int64_t size);
/// Returns once a file's content, or a folder's list of files, would survive a power cut.
Refusal flush(const std::filesystem::path& path);
/// Replaces `to` in one step.
Refusal rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// A file that is not there is no refusal.
Refusal remove(const std::filesystem::path& file);
/// Whether an existing file could be opened for writing now; a program that shows it may hold it.
Refusal openForWriting(const std::filesystem::path& file);

/// What the last failure of a library means, as after a failed `fopen`, `fwrite` or lock file.
Refusal lastLibraryRefusal();
/// Clears the system's word of an earlier failure, so that `lastLibraryRefusal` reads only the library's.
void forgetLastFailure();

} // namespace tiz::os
