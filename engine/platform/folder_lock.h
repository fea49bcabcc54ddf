#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An exclusive claim on a folder for as long as the object lives: an flock'd lock file inside it,
// so a second process (or a second claim in this one) on the same folder learns that it is not
// alone. The lock goes with the process, however it ends. The holder writes its process id into
// the file, so a folder that cannot take a single write (read-only, full) is known at once.
class FolderLock {
 public:
  enum class Status { Held, TakenByAnother, CannotCreate };

  // Creates the folder when missing, then the lock file `fileName` in it.
  FolderLock(const std::filesystem::path& folder, const std::string& fileName);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Status status() const { return status_; }
  bool held() const { return status_ == Status::Held; }
  const std::filesystem::path& file() const { return file_; }
  // Why the lock could not be created, for a log line.
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path file_;
  Status status_ = Status::CannotCreate;
  std::string reason_;
  int fd_ = -1;
};

}  // namespace engine
