#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/log.h"

namespace engine {

class Engine;

// File steps performed in order: whole files written atomically (WriteFileAtomic) and copies of
// files kept (KeepCopyAs). The steps stop at the first that fails, so no step runs after one
// before it failed. Cleared, a batch keeps its steps' buffers for the next use.
class FileBatch {
 public:
  void Clear();
  // A write of the whole file; fill the returned buffer with its new bytes.
  std::string& Write(std::filesystem::path file);
  // `copy` comes to hold what `file` holds when the step runs.
  void KeepCopy(std::filesystem::path file, std::filesystem::path copy);

  std::size_t size() const { return size_; }
  // Once performed: how many steps were done, from the first; the one after them failed.
  std::size_t stepsDone() const { return stepsDone_; }
  bool whole() const { return stepsDone_ == size_; }

  // Performs the steps on the calling thread, logging what fails.
  void Perform();

 private:
  struct Step {
    bool keepCopy = false;
    std::filesystem::path file;
    std::filesystem::path copy;  // of a kept copy
    std::string bytes;           // of a write
  };
  Step& Add(std::filesystem::path&& file, bool keepCopy);

  std::vector<Step> steps_;
  std::size_t size_ = 0;
  std::size_t stepsDone_ = 0;
};

// The engine's file writer: performs the batches handed to it on a thread of its own, one after
// another in the order they came, so the files pass through the same states as if each batch had
// been performed where it was handed over. A batch belongs to the writer from Submit until it is
// taken back; what its steps logged is logged then, on the taking thread. Destroyed, the writer
// first performs every batch still handed over. The browser build has no threads: there (or when
// no thread can be started) a batch is performed as it is handed over.
class FileWriter final : public EngineService {
 public:
  using Ticket = std::uint64_t;  // counts up from 1 in the order batches are handed over

  FileWriter();
  ~FileWriter() override;
  static FileWriter& Of(Engine& engine);

  Ticket Submit(std::unique_ptr<FileBatch> batch);
  // The batch, performed, or nullptr while it is not done yet.
  std::unique_ptr<FileBatch> TakeBack(Ticket ticket);
  // The batch once it is performed, waiting for that.
  std::unique_ptr<FileBatch> WaitAndTakeBack(Ticket ticket);
  // Returns once every batch handed over is performed (what they logged logged, their files on disk).
  void WaitUntilIdle();

 private:
  struct Entry {
    Ticket ticket = 0;
    std::unique_ptr<FileBatch> batch;
    std::vector<LogLine> lines;  // what its steps logged on the writer's thread
  };
  bool StartThread();
  void Run();
  void Perform(Entry& entry);
  std::unique_ptr<FileBatch> TakeDone(std::unique_lock<std::mutex>& lock, Ticket ticket);
  static void LogLinesOf(std::vector<LogLine>& lines);

  std::mutex mutex_;
  std::condition_variable handedOver_;  // a batch came, or the writer is stopping
  std::condition_variable performed_;   // a batch is done
  std::vector<Entry> waiting_;          // handed over, oldest first, not started
  std::vector<Entry> done_;             // performed, not taken back
  Ticket lastHandedOver_ = 0;
  Ticket lastDone_ = 0;
  bool stopping_ = false;
  std::thread thread_;     // started with the first batch
  bool noThread_ = false;  // none could be started: batches are performed as they are handed over
};

}  // namespace engine
