#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& fileName) : file_(folder / fileName) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    reason_ = std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    // The holder's process id goes into the file: a folder where even that cannot be written (a
    // full disk) is known before anything else is tried there.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) == 0 && ::write(fd_, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size()) &&
        ::fsync(fd_) == 0) {
      status_ = Status::Held;
      return;
    }
    reason_ = std::strerror(errno);
    ::close(fd_);
    fd_ = -1;
    return;
  }
  const int savedErrno = errno;
  status_ = savedErrno == EWOULDBLOCK ? Status::TakenByAnother : Status::CannotCreate;
  reason_ = savedErrno == EWOULDBLOCK ? "another run holds it" : std::strerror(savedErrno);
  ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
