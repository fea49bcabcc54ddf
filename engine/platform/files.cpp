/*
 * Reads, appends to and atomically replaces files, and keeps the persistent data folder. That
 * folder is held twice: in the current engine's PersistentData, and in a process-wide path used
 * when there is no engine. SetPersistentDataPath writes both, while ResolvePersistentDataPath only
 * works out a folder and stores nothing.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/persistent_data.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      // A signal interrupted the call before any byte was written, so it is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // write may take less than asked: if it takes 4 of 10 bytes, the loop goes on with the other
    // 6.
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Syncing the folder makes the rename itself last through a crash. Failure is ignored, as the new
// file is already in place.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

fs::path& ChosenDataPath() {
  static fs::path path;
  return path;
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view contents) {
  std::error_code error;
  const fs::path folder = path.parent_path();
  // An error here is not checked; a folder that is still missing makes the open below fail, which
  // is logged.
  if (!folder.empty()) fs::create_directories(folder, error);
  static std::atomic<unsigned> counter{0};
  // Process id and counter keep simultaneous writers from sharing a temporary file, as in
  // save.json.tmp-812-0.
  const fs::path temporary = path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Files : WriteFileAtomic : cannot create {} : {}", temporary.string(), std::strerror(errno));
    return false;
  }
  // Synced before the rename, or a crash could leave the new name on content that never reached
  // the disk.
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  // close may overwrite errno, so the cause is saved first.
  const int savedErrno = errno;
  ::close(fd);
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    Log::Error("Files : WriteFileAtomic : cannot write {} : {}", path.string(),
               std::strerror(written ? errno : savedErrno));
    fs::remove(temporary, error);
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  // An empty file sets the fail bit on buffer, not on in, so it gives an empty string rather than
  // nullopt.
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buffer).str();
}

bool AppendLine(const fs::path& path, std::string_view line) {
  std::error_code error;
  if (!path.parent_path().empty()) fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << line << '\n';
  // Flushed so that a failed write shows in the test below.
  out.flush();
  if (!out) {
    Log::Error("Files : AppendLine : cannot write {}", path.string());
    return false;
  }
  return true;
}

fs::path ResolvePersistentDataPath(const std::optional<fs::path>& explicitChoice) {
  if (explicitChoice && !explicitChoice->empty()) return *explicitChoice;
  // A variable that is set but empty counts as unset and the next choice is tried.
  if (const char* dir = std::getenv("BLASTYARD_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "blastyard";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/blastyard";
  return fs::current_path() / "blastyard-data";
}

const fs::path& PersistentDataPath() {
  Engine* current = Engine::CurrentOrNull();
  return current ? PersistentData::Of(*current).path() : ChosenDataPath();
}

void SetPersistentDataPath(fs::path path) {
  if (Engine* current = Engine::CurrentOrNull()) PersistentData::Of(*current).SetPath(path);
  // Moved from last, because the engine's SetPath needs the value first.
  ChosenDataPath() = std::move(path);
}

const fs::path& detail::RunDataPath() { return ChosenDataPath(); }

}  // namespace engine
