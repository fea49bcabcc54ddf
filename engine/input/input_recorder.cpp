#include "engine/input/input_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iterator>

namespace engine {
namespace {

constexpr std::size_t kPendingReserve = 16 << 10;

void AppendFile(std::string& out, std::string_view word, const ReplayFileContent& file) {
  out.append(word).append(" ").append(file.path);
  if (!file.bytes.empty()) {
    out.push_back(' ');
    replay_format::AppendHex(out, file.bytes);
  }
  out.push_back('\n');
}

// The decimal digits of a number, for the signal path (no formatting library there).
std::size_t Decimal(std::uint64_t value, char* out) {
  char digits[20];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (std::size_t i = 0; i < count; ++i) out[i] = digits[count - 1 - i];
  return count;
}

bool WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

InputRecorder::InputRecorder(const RecordingStart& start, RecorderSettings settings) : settings_(settings) {
  header_ = fmt::format("{}\nbuild {}\nseed {}\nscreen {} {}\n", replay_format::kMagic,
                        start.build.empty() ? "unknown" : start.build, start.seed, start.screen.x, start.screen.y);
  if (start.unixTime != 0) fmt::format_to(std::back_inserter(header_), "clock {}\n", start.unixTime);
  lastUnixTime_ = start.unixTime;
  for (const std::string& argument : start.arguments) header_.append("arg ").append(argument).push_back('\n');
  for (const ReplayAsset& asset : start.assets) {
    fmt::format_to(std::back_inserter(header_), "asset {} {:016x}\n", asset.path, asset.checksum);
  }
  for (const ReplayFileContent& file : start.startFiles) AppendFile(header_, "file", file);
  lastScreen_ = start.screen;
  pending_.reserve(kPendingReserve);
  block_.reserve(kPendingReserve);
  if (settings_.keepWhole) whole_.reserve(std::size_t{1} << 20);
  if (settings_.ringSeconds > 0 && settings_.ringBytes > 0 && settings_.ringFrames > 0) {
    // Left unfilled: only the bytes and marks written since are ever read, and untouched pages
    // of the box cost no memory until it fills.
    ringCapacity_ = settings_.ringBytes;
    ring_.reset(new char[ringCapacity_]);
    markCapacity_ = settings_.ringFrames;
    marks_.reset(new FrameMark[markCapacity_]);
  }
}

template <class... Args>
void InputRecorder::Line(fmt::format_string<Args...> format, Args&&... args) {
  fmt::format_to(std::back_inserter(pending_), "frame {} ", frames_ + 1);
  fmt::format_to(std::back_inserter(pending_), format, std::forward<Args>(args)...);
  pending_.push_back('\n');
}

void InputRecorder::KeyDown(KeyCode key) { Line("key down {}", KeyCodeName(key)); }
void InputRecorder::KeyUp(KeyCode key) { Line("key up {}", KeyCodeName(key)); }
void InputRecorder::MouseDown(glm::vec2 position) { Line("mouse down {} {}", position.x, position.y); }
void InputRecorder::MouseMove(glm::vec2 position) { Line("mouse move {} {}", position.x, position.y); }
void InputRecorder::MouseUp(glm::vec2 position) { Line("mouse up {} {}", position.x, position.y); }
void InputRecorder::TouchDown(std::int64_t finger, glm::vec2 position) {
  Line("touch down {} {} {}", finger, position.x, position.y);
}
void InputRecorder::TouchMove(std::int64_t finger, glm::vec2 position) {
  Line("touch move {} {} {}", finger, position.x, position.y);
}
void InputRecorder::TouchUp(std::int64_t finger, glm::vec2 position) {
  Line("touch up {} {} {}", finger, position.x, position.y);
}
// Setting a stick to the value it holds changes nothing: only changes are written.
void InputRecorder::Gamepad(glm::vec2 raw) {
  if (raw == lastGamepad_) return;
  lastGamepad_ = raw;
  Line("gamepad {} {}", raw.x, raw.y);
}

void InputRecorder::Stick(glm::vec2 value) {
  if (value == lastStick_) return;
  lastStick_ = value;
  Line("stick {} {}", value.x, value.y);
}
void InputRecorder::Focus(bool gained) { Line("focus {}", gained ? "gained" : "lost"); }

void InputRecorder::Clock(std::int64_t unixTime) {
  if (unixTime == lastUnixTime_) return;
  lastUnixTime_ = unixTime;
  Line("clock {}", unixTime);
}

void InputRecorder::Text(std::string_view utf8) {
  if (utf8.empty()) return;
  fmt::format_to(std::back_inserter(pending_), "frame {} text ", frames_ + 1);
  replay_format::AppendHex(pending_, utf8);
  pending_.push_back('\n');
}

void InputRecorder::FrameStarted(float step, glm::ivec2 screen) {
  if (screen != lastScreen_ && screen.x > 0 && screen.y > 0) {
    Line("screen {} {}", screen.x, screen.y);
    lastScreen_ = screen;
  }
  frames_ += 1;
  const bool newStep = step != lastStep_;
  if (!pending_.empty() || newStep) {
    block_.clear();
    fmt::format_to(std::back_inserter(block_), "frame {} step {}\n", frames_, step);
    block_.append(pending_);
    // The whole session names a step once; every frame in the black box starts with its own, so
    // a box that dropped older frames still knows how long its first one lasts.
    if (settings_.keepWhole) whole_.append(newStep ? block_ : pending_);
    if (ringCapacity_ > 0) KeepInRing(block_);
    pending_.clear();
    lastStep_ = step;
  }
  time_ += step;
}

void InputRecorder::KeepInRing(std::string_view block) {
  if (block.size() > ringCapacity_) return;  // a frame larger than the whole box: dropped
  const std::uint64_t written = ringWritten_.load(std::memory_order_relaxed);
  // Older frames go first, so the bytes overwritten below belong to none that is still held.
  while (markCount_ > 0) {
    const FrameMark& oldest = marks_[firstMark_];
    const bool tooOld = time_ - oldest.time > settings_.ringSeconds;
    const bool noRoom = written + block.size() - oldest.offset > ringCapacity_ || markCount_ == markCapacity_;
    if (!tooOld && !noRoom) break;
    firstMark_ = (firstMark_ + 1) % markCapacity_;
    markCount_ -= 1;
  }
  const std::size_t at = static_cast<std::size_t>(written % ringCapacity_);
  const std::size_t first = std::min(block.size(), ringCapacity_ - at);
  std::memcpy(ring_.get() + at, block.data(), first);
  std::memcpy(ring_.get(), block.data() + first, block.size() - first);
  marks_[(firstMark_ + markCount_) % markCapacity_] = {frames_, time_, written};
  markCount_ += 1;
  ringWritten_.store(written + block.size(), std::memory_order_release);
}

std::uint64_t InputRecorder::oldestRingByte() const {
  return markCount_ > 0 ? marks_[firstMark_].offset : ringWritten_.load(std::memory_order_acquire);
}

std::int64_t InputRecorder::firstRingFrame() const { return markCount_ > 0 ? marks_[firstMark_].frame : frames_ + 1; }

std::string InputRecorder::WholeReplay(const std::vector<ReplayFileContent>& finalFiles) const {
  std::string text = header_;
  text.append("from 1\n").append(whole_);
  fmt::format_to(std::back_inserter(text), "end {}\n", frames_);
  for (const ReplayFileContent& file : finalFiles) AppendFile(text, "final", file);
  return text;
}

std::string InputRecorder::BlackBoxReplay() const {
  std::string text = header_;
  fmt::format_to(std::back_inserter(text), "from {}\n", std::min(firstRingFrame(), std::max<std::int64_t>(frames_, 1)));
  const std::uint64_t end = ringWritten_.load(std::memory_order_acquire);
  for (std::uint64_t at = oldestRingByte(); at < end; ++at) text.push_back(ring_[at % ringCapacity_]);
  fmt::format_to(std::back_inserter(text), "end {}\n", frames_);
  return text;
}

bool InputRecorder::WriteBlackBoxFromSignal(const char* path, const char* temporaryPath) const noexcept {
  if (ringCapacity_ == 0) return false;
  const int fd = ::open(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  char number[32];
  const std::uint64_t end = ringWritten_.load(std::memory_order_acquire);
  const std::uint64_t begin = std::min(oldestRingByte(), end);
  const std::int64_t from = std::min(firstRingFrame(), std::max<std::int64_t>(frames_, 1));
  const std::size_t at = static_cast<std::size_t>(begin % ringCapacity_);
  const auto size = static_cast<std::size_t>(end - begin);
  const std::size_t first = std::min(size, ringCapacity_ - at);
  bool ok = WriteAll(fd, header_.data(), header_.size()) && WriteAll(fd, "from ", 5) &&
            WriteAll(fd, number, Decimal(static_cast<std::uint64_t>(from), number)) && WriteAll(fd, "\n", 1) &&
            WriteAll(fd, ring_.get() + at, first) && WriteAll(fd, ring_.get(), size - first) &&
            WriteAll(fd, "end ", 4) && WriteAll(fd, number, Decimal(static_cast<std::uint64_t>(frames_), number)) &&
            WriteAll(fd, "\n", 1);
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  return ok && ::rename(temporaryPath, path) == 0;
}

namespace {

// Set up before any signal can arrive; the handler only reads them.
const InputRecorder* crashRecorder = nullptr;
char crashFolder[4096];
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE};

void AppendText(char* out, std::size_t& length, std::size_t capacity, const char* text, std::size_t size) {
  const std::size_t room = capacity - 1 - length;
  const std::size_t count = std::min(size, room);
  std::memcpy(out + length, text, count);
  length += count;
  out[length] = '\0';
}

void WriteBlackBoxOnCrash(int signal) {
  if (const InputRecorder* recorder = crashRecorder) {
    crashRecorder = nullptr;  // a second fault inside the writing stops here
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char path[sizeof crashFolder + 64];
    char temporary[sizeof path + 8];
    std::size_t length = 0;
    path[0] = '\0';
    char number[32];
    AppendText(path, length, sizeof path, crashFolder, std::strlen(crashFolder));
    AppendText(path, length, sizeof path, "/blackbox-", 10);
    AppendText(path, length, sizeof path, number, Decimal(static_cast<std::uint64_t>(now.tv_sec), number));
    AppendText(path, length, sizeof path, ".replay", 7);
    std::memcpy(temporary, path, length + 1);
    std::size_t temporaryLength = length;
    AppendText(temporary, temporaryLength, sizeof temporary, ".tmp", 4);
    const bool written = recorder->WriteBlackBoxFromSignal(path, temporary);
    constexpr char kWritten[] = "Black box written to ";
    constexpr char kFailed[] = "Black box could not be written to ";
    const char* message = written ? kWritten : kFailed;
    WriteAll(STDERR_FILENO, message, std::strlen(message));
    WriteAll(STDERR_FILENO, path, length);
    WriteAll(STDERR_FILENO, "\n", 1);
  }
  // SA_RESETHAND put the default action back: raising again ends the process as the signal would.
  ::raise(signal);
}

}  // namespace

void InstallBlackBoxCrashWriter(const InputRecorder* recorder, const std::string& folder) {
  crashRecorder = nullptr;
  const std::size_t length = std::min(folder.size(), sizeof crashFolder - 1);
  std::memcpy(crashFolder, folder.data(), length);
  crashFolder[length] = '\0';
#ifndef __EMSCRIPTEN__  // a page has no signals' stack to set (nor crash signals)
  // A stack overflow leaves no stack to run the handler on: it gets one of its own.
  static std::unique_ptr<char[]> alternateStack;
  if (!alternateStack && recorder != nullptr) {
    constexpr std::size_t kStackBytes = 64 << 10;
    alternateStack = std::make_unique<char[]>(kStackBytes);
    stack_t stack{};
    stack.ss_sp = alternateStack.get();
    stack.ss_size = kStackBytes;
    ::sigaltstack(&stack, nullptr);
  }
#endif
  struct sigaction action {};
  action.sa_handler = recorder != nullptr ? &WriteBlackBoxOnCrash : SIG_DFL;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const int signal : kCrashSignals) ::sigaction(signal, &action, nullptr);
  crashRecorder = recorder;
}

}  // namespace engine
