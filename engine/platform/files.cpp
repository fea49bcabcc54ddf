#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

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

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

#ifdef __EMSCRIPTEN__
// A browser page keeps its files in memory; the page copies the persistent folder to IndexedDB
// (one copy at a time, another after it when files changed meanwhile).
EM_JS(void, PersistWrittenFiles, (), {
  if (Module.persistFiles) Module.persistFiles();
});
#else
void PersistWrittenFiles() {}  // the fsyncs were enough
#endif

fs::path& ChosenDataPath() {
  static fs::path path;
  return path;
}

// The crash test's hook: BLASTYARD_KILL_AT_WRITE_STEP=N kills the process the way a power cut or
// an out-of-memory kill would, at the N-th step of the run's writes (a temporary file written
// but not yet renamed, a rename done, a copy kept), so every moment between two steps is tried.
void WriteStepDone() {
  static const long killAt = [] {
    const char* text = std::getenv("BLASTYARD_KILL_AT_WRITE_STEP");
    return text ? std::strtol(text, nullptr, 10) : 0L;
  }();
  static std::atomic<long> steps{0};
  if (killAt > 0 && ++steps == killAt) ::raise(SIGKILL);
}

fs::path TemporaryBeside(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  return path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// A path that is there and is no regular file (a folder, a device, a FIFO) is never replaced.
bool IsThereButNotRegular(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return fs::exists(status) && !fs::is_regular_file(status);
}

}  // namespace

fs::path FollowLinks(const fs::path& path) {
  fs::path current = path;
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(current, error)); ++hops) {
    const fs::path target = fs::read_symlink(current, error);
    if (error) break;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current;
}

bool WriteFileAtomic(const fs::path& requested, std::string_view contents) {
  std::error_code error;
  const fs::path path = FollowLinks(requested);
  if (IsThereButNotRegular(path)) {
    Log::Error("Files : WriteFileAtomic : cannot write {} : not a regular file, left as it is", requested.string());
    return false;
  }
  const fs::path folder = path.parent_path();
  if (!folder.empty()) fs::create_directories(folder, error);
  const fs::path temporary = TemporaryBeside(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Files : WriteFileAtomic : cannot create {} : {}", temporary.string(), std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  ::close(fd);
  if (written) WriteStepDone();
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    Log::Error("Files : WriteFileAtomic : cannot write {} : {}", requested.string(),
               std::strerror(written ? errno : savedErrno));
    fs::remove(temporary, error);
    return false;
  }
  SyncFolder(folder);
  PersistWrittenFiles();
  WriteStepDone();
  return true;
}

bool KeepCopyAs(const fs::path& requestedFile, const fs::path& copy) {
  const fs::path file = FollowLinks(requestedFile);
  std::error_code error;
  const fs::file_status status = fs::symlink_status(file, error);
  // A copy of a file that is gone would outlive it as a stale version.
  if (!fs::exists(status)) fs::remove(copy, error);
  if (!fs::is_regular_file(status)) return true;
  const fs::path temporary = TemporaryBeside(copy);
  if (::link(file.c_str(), temporary.c_str()) != 0) {
    // Another file system, or one without hard links: copy the bytes instead.
    const std::optional<std::string> bytes = ReadFile(file);
    return bytes && WriteFileAtomic(copy, *bytes);
  }
  if (::rename(temporary.c_str(), copy.c_str()) != 0) {
    Log::Error("Files : KeepCopyAs : cannot keep {} as {} : {}", file.string(), copy.string(), std::strerror(errno));
    fs::remove(temporary, error);
    return false;
  }
  SyncFolder(copy.parent_path());
  WriteStepDone();
  return true;
}

int RemoveLeftoverTemporaries(const fs::path& folder) {
  std::error_code error;
  int removed = 0;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.find(".tmp-") == std::string::npos || !it->is_regular_file(error)) continue;
    if (fs::remove(it->path(), error)) ++removed;
  }
  return removed;
}

FileRead ReadRegularFile(const fs::path& path, std::size_t maxBytes) {
  FileRead result;
  const auto fail = [&](ReadStatus status, std::string reason) {
    result.status = status;
    result.reason = std::move(reason);
    return result;
  };
  // O_NONBLOCK: opening a FIFO with no writer must not wait; the fstat below then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return fail(ReadStatus::Missing, {});
    return fail(errno == EISDIR ? ReadStatus::NotRegular : ReadStatus::Error, std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int savedErrno = errno;
    ::close(fd);
    return fail(ReadStatus::Error, std::strerror(savedErrno));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(ReadStatus::NotRegular, S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return fail(ReadStatus::TooLarge,
                std::to_string(info.st_size) + " bytes, above the limit of " + std::to_string(maxBytes));
  }
  result.bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  while (true) {
    // A file that grows while it is read is read up to the limit and one byte more, to see it.
    if (filled == result.bytes.size()) result.bytes.resize(std::min(maxBytes + 1, filled + 4096));
    const ssize_t got = ::read(fd, result.bytes.data() + filled, result.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int savedErrno = errno;
      ::close(fd);
      result.bytes.clear();
      return fail(ReadStatus::Error, std::strerror(savedErrno));
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    if (filled > maxBytes) {
      ::close(fd);
      result.bytes.clear();
      return fail(ReadStatus::TooLarge, "grew above the limit of " + std::to_string(maxBytes) + " bytes");
    }
  }
  ::close(fd);
  result.bytes.resize(filled);
  result.status = ReadStatus::Ok;
  return result;
}

std::optional<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) {
  FileRead read = ReadRegularFile(path, maxBytes);
  if (!read.ok()) return std::nullopt;
  return std::move(read.bytes);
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

namespace {

DataFolderNaming& Naming() {
  static DataFolderNaming naming;
  return naming;
}

}  // namespace

void SetDataFolderNaming(DataFolderNaming naming) { Naming() = std::move(naming); }

fs::path ResolvePersistentDataPath(const std::optional<fs::path>& explicitChoice) {
  if (explicitChoice && !explicitChoice->empty()) return *explicitChoice;
  const DataFolderNaming& naming = Naming();
  if (!naming.variable.empty()) {
    if (const char* dir = std::getenv(naming.variable.c_str()); dir && *dir) return dir;
  }
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / naming.name;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / naming.name;
  return fs::current_path() / (naming.name + "-data");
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
