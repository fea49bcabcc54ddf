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
    status_ = Status::Held;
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
