#include "engine/platform/file_writer.h"

#include <pthread.h>

#include <csignal>

#include <algorithm>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/engine.h"
#include "engine/platform/files.h"

namespace engine {

void FileBatch::Clear() {
  size_ = 0;
  stepsDone_ = 0;
}

FileBatch::Step& FileBatch::Add(std::filesystem::path&& file, bool keepCopy) {
  if (size_ == steps_.size()) steps_.emplace_back();
  Step& step = steps_[size_++];
  step.keepCopy = keepCopy;
  step.file = std::move(file);
  step.copy.clear();
  step.bytes.clear();
  return step;
}

std::string& FileBatch::Write(std::filesystem::path file) { return Add(std::move(file), false).bytes; }

void FileBatch::KeepCopy(std::filesystem::path file, std::filesystem::path copy) {
  Add(std::move(file), true).copy = std::move(copy);
}

void FileBatch::Perform() {
  for (stepsDone_ = 0; stepsDone_ < size_; ++stepsDone_) {
    const Step& step = steps_[stepsDone_];
    if (!(step.keepCopy ? KeepCopyAs(step.file, step.copy) : WriteFileAtomic(step.file, step.bytes))) return;
  }
}

// A save point hands over one batch at a time; a few slots never grow in play.
FileWriter::FileWriter() {
  waiting_.reserve(4);
  done_.reserve(4);
}

FileWriter::~FileWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  handedOver_.notify_one();
  if (thread_.joinable()) thread_.join();
  for (Entry& entry : done_) LogLinesOf(entry.lines);
}

FileWriter& FileWriter::Of(Engine& engine) { return engine.service<FileWriter>(); }

FileWriter::Ticket FileWriter::Submit(std::unique_ptr<FileBatch> batch) {
  std::unique_lock lock(mutex_);
  Entry entry{.ticket = ++lastHandedOver_, .batch = std::move(batch)};
  const Ticket ticket = entry.ticket;
  if (!StartThread()) {
    // With no thread to hand it to, the batch is performed here, as the writer would have.
    entry.batch->Perform();
    lastDone_ = ticket;
    done_.push_back(std::move(entry));
    return ticket;
  }
  waiting_.push_back(std::move(entry));
  lock.unlock();
  handedOver_.notify_one();
  return ticket;
}

bool FileWriter::StartThread() {
  if (thread_.joinable()) return true;
  if (noThread_) return false;
#ifdef __EMSCRIPTEN__
  noThread_ = true;  // the browser build has no threads
#else
  // The thread takes the signal mask of the one that makes it: the signals sent to the process (a
  // stop request, a closed terminal) stay the game thread's; only its own faults reach the writer.
  sigset_t signals;
  sigset_t before;
  sigfillset(&signals);
  for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS}) sigdelset(&signals, fault);
  pthread_sigmask(SIG_BLOCK, &signals, &before);
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error& error) {
    Log::Warning("Files : FileWriter : no thread to write on ({}); writing as the files are handed over", error.what());
    noThread_ = true;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
#endif
  return thread_.joinable();
}

void FileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    handedOver_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, and everything handed over is done
    Entry entry = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    lock.unlock();
    Perform(entry);
    lock.lock();
    lastDone_ = entry.ticket;
    done_.push_back(std::move(entry));
    performed_.notify_all();
  }
}

// The log belongs to the thread that runs the engine: on this one its lines are kept for it.
void FileWriter::Perform(Entry& entry) {
  const Log::ThreadCapture capture(entry.lines);
  entry.batch->Perform();
}

std::unique_ptr<FileBatch> FileWriter::TakeBack(Ticket ticket) {
  std::unique_lock lock(mutex_);
  return TakeDone(lock, ticket);
}

std::unique_ptr<FileBatch> FileWriter::WaitAndTakeBack(Ticket ticket) {
  std::unique_lock lock(mutex_);
  performed_.wait(lock, [&] { return lastDone_ >= ticket; });
  return TakeDone(lock, ticket);
}

std::unique_ptr<FileBatch> FileWriter::TakeDone(std::unique_lock<std::mutex>& lock, Ticket ticket) {
  const auto found = std::find_if(done_.begin(), done_.end(), [ticket](const Entry& e) { return e.ticket == ticket; });
  if (found == done_.end()) return nullptr;
  Entry entry = std::move(*found);
  done_.erase(found);
  lock.unlock();
  LogLinesOf(entry.lines);
  return std::move(entry.batch);
}

void FileWriter::WaitUntilIdle() {
  std::vector<LogLine> lines;
  {
    std::unique_lock lock(mutex_);
    performed_.wait(lock, [this] { return lastDone_ >= lastHandedOver_; });
    for (Entry& entry : done_) {
      std::move(entry.lines.begin(), entry.lines.end(), std::back_inserter(lines));
      entry.lines.clear();
    }
  }
  LogLinesOf(lines);
}

void FileWriter::LogLinesOf(std::vector<LogLine>& lines) {
  for (const LogLine& line : lines) Log::Write(line.level, line.text);
  lines.clear();
}

}  // namespace engine
