#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes the whole file or nothing: a temporary file in the same folder is written, flushed,
// fsynced and renamed over the old one, so a crash leaves either the old or the new content.
// Creates missing parent folders. A symbolic link is written through to the file it names; a
// path (or link target) that is there but not a regular file is refused, never replaced. Returns
// false (and logs) on failure; the old file is then intact.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);

// Makes `copy` hold what `file` holds now, atomically (a hard link renamed into place, or a copy
// where no link can be made). When `file` is missing, so is the copy afterwards. False (logged) on failure.
bool KeepCopyAs(const std::filesystem::path& file, const std::filesystem::path& copy);

// Removes the temporary files that writes killed before their rename left in `folder`
// ("<name>.tmp-<pid>-<n>"); only safe while no other process writes there. Returns how many.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// The file a path names once its symbolic links are followed (the path itself when it is none).
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// Why a read gave no bytes. Only `Missing` means there is nothing: every other status means
// something is there that must not be replaced on a guess.
enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Error };

struct FileRead {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;   // the whole file when status is Ok
  std::string reason;  // for a log line when status is neither Ok nor Missing
  bool ok() const { return status == ReadStatus::Ok; }
};

// Every reader of outside input stays below a limit: 64 MiB unless the caller says less.
inline constexpr std::size_t kDefaultReadLimit = std::size_t{64} << 20;

// Reads a regular file whole (following symbolic links), refusing FIFOs, devices, folders and
// files above maxBytes before reading any of it, so a hostile path can neither block nor flood.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes = kDefaultReadLimit);

// The file's bytes, or nothing when ReadRegularFile gives no bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = kDefaultReadLimit);

// Adds one line (a newline is appended) to the end of a file, creating it when missing.
bool AppendLine(const std::filesystem::path& path, std::string_view line);

// How the application names its persistent data folder; it sets this at start, before anything
// resolves the folder (the engine names no product of its own).
struct DataFolderNaming {
  std::string variable;       // an environment variable that names the folder; none when empty
  std::string name = "data";  // the folder's name under $XDG_DATA_HOME or ~/.local/share
};
void SetDataFolderNaming(DataFolderNaming naming);

// The persistent data folder: the explicit choice (--data-dir), else the naming's environment
// variable, else $XDG_DATA_HOME/<name>, else ~/.local/share/<name>.
std::filesystem::path ResolvePersistentDataPath(const std::optional<std::filesystem::path>& explicitChoice);

// The current engine's persistent data folder (see PersistentData), or the run's without one.
const std::filesystem::path& PersistentDataPath();
// Sets the current engine's folder and the run's, which engines made later start with; the
// application sets it before it makes its engine.
void SetPersistentDataPath(std::filesystem::path path);

namespace detail {
const std::filesystem::path& RunDataPath();
}  // namespace detail

}  // namespace engine
