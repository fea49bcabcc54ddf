#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame_system.h"

namespace engine {

// Stand-in for a publisher's analytics SDK. It becomes initialised once `initializationDelay`
// seconds of unscaled time have run (as a real SDK does some time after start) and then tells its
// listeners. Every accepted report is appended as one JSON line to analytics.jsonl in the
// persistent data folder:
//   {"kind":"design","name":"<event>","value":<number>}
//   {"kind":"level_started","level":<n>}   {"kind":"level_failed"}   {"kind":"level_completed"}
//   {"kind":"tutorial_step_started","step":<n>}   {"kind":"tutorial_step_failed"}
//   {"kind":"tutorial_step_completed"}
// Like the SDK it stands for, it drops design events sent before it is initialised; the standard
// progression reports are always recorded.
class Analytics : public FrameSystem {
 public:
  using Listener = void (*)();

  static constexpr float kDefaultInitializationDelay = 0.05f;
  explicit Analytics(float initializationDelay = kDefaultInitializationDelay)
      : initializationDelay_(initializationDelay) {}

  // The stand-in of the current engine, or null when the engine has none.
  static Analytics* Current();

  bool isInitialized() const { return initialized_; }
  // Adding a listener twice, or removing one that is not there, does nothing.
  void AddInitializedListener(Listener listener);
  void RemoveInitializedListener(Listener listener);

  void SendDesignEvent(std::string_view name, float value);
  void ReportLevelStarted(int level);
  void ReportLevelFailed();
  void ReportLevelCompleted();
  void ReportTutorialStepStarted(int step);
  void ReportTutorialStepFailed();
  void ReportTutorialStepCompleted();

  static std::filesystem::path LogFile();

  void OnFrameStart(float unscaledDeltaTime) override;

 private:
  void Append(const std::string& line);

  float initializationDelay_;
  float elapsed_ = 0;
  bool initialized_ = false;
  std::vector<Listener> listeners_;
};

}  // namespace engine
