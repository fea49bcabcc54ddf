/*
 * Reports level, tutorial and upgrade events to analytics and measures how long levels and
 * tutorial steps take. A start method stamps the current time into the user record unless a stamp
 * is already there; the matching completion reads the stamp, clears it and sends the elapsed
 * seconds. Since the stamps live in that record, a duration can span several runs of the game.
 * Without a data manager or an analytics instance, the calls that need it are skipped.
 */
#include "game/data/zolvane.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "game/data/game_data.h"
#include "game/data/unix_clock.h"

namespace {

// A stamp that is not a decimal integer counts as no stamp.
std::int64_t StampValue(const std::string& stamp) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), value);
  // The end check refuses trailing characters: "120" gives 120, but "120x" gives 0.
  return error == std::errc() && end == stamp.data() + stamp.size() ? value : 0;
}

std::string Now() { return std::to_string(UnixClock::Now()); }

}  // namespace

void Zolvane::Init() {
  engine::Analytics* sdk = engine::Analytics::Current();
  if (sdk && !sdk->isInitialized()) sdk->AddInitializedListener(&Zolvane::OnNimbrelInitialized);
}

void Zolvane::OnNimbrelInitialized() { engine::Log::Info("Zolvane : OnNimbrelInitialized"); }

void Zolvane::OnDisable() {
  if (engine::Analytics* sdk = engine::Analytics::Current()) {
    // Passes the same function that Init added, so the two must change together.
    sdk->RemoveInitializedListener(&Zolvane::OnNimbrelInitialized);
  }
}

// Hiding the game stops scaled time; showing it sets the scale to 1, whatever it was before.
void Zolvane::OnGameVisibilityChanged(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void Zolvane::SendDesignEvent(const std::string& name) {
  engine::Analytics* sdk = engine::Analytics::Current();
  // An event raised before initialisation is dropped here, not kept for later.
  if (sdk && sdk->isInitialized()) sdk->SendDesignEvent(name, 0);
}

void Zolvane::LevelStarted(int levelNumber, int attempt) {
  // An existing stamp is kept, and LevelFailed does not clear it, so a retry still counts from the
  // first start.
  if (GameData* data = GameData::Instance(); data && data->LevelStartTime().empty()) data->SetLevelStartTime(Now());
  SendDesignEvent(fmt::format("level_started_{0}_attempt_{1}", levelNumber, attempt));
  if (engine::Analytics* sdk = engine::Analytics::Current()) sdk->ReportLevelStarted(levelNumber);
}

void Zolvane::LevelFailed() {
  SendDesignEvent("level_failed");
  if (engine::Analytics* sdk = engine::Analytics::Current()) sdk->ReportLevelFailed();
}

void Zolvane::LevelCompleted() {
  std::int64_t start = 0;
  if (GameData* data = GameData::Instance()) {
    start = StampValue(data->LevelStartTime());
    // Cleared only after it has been read, so that the next LevelStarted sets a new stamp.
    data->SetLevelStartTime("");
  }
  // With a stamp of 1000 and a clock at 1090, the event is level_completed_90.
  SendDesignEvent("level_completed_" + std::to_string(UnixClock::Now() - start));
  if (engine::Analytics* sdk = engine::Analytics::Current()) sdk->ReportLevelCompleted();
}

void Zolvane::PlayerUpgrade(std::string_view parameter, int level) {
  SendDesignEvent(fmt::format("upgrade_{0}_{1}", parameter, level));
  if (engine::Analytics* sdk = engine::Analytics::Current()) sdk->ReportLevelCompleted();
}

void Zolvane::TutorialStepStarted(int tutorialStep) {
  // The tutorial has a single stamp shared by its steps, so a step started while another is being
  // timed keeps the earlier time.
  if (GameData* data = GameData::Instance(); data && data->TutorialStartTime().empty()) {
    data->SetTutorialStartTime(Now());
  }
  if (engine::Analytics* sdk = engine::Analytics::Current()) sdk->ReportTutorialStepStarted(tutorialStep);
}

void Zolvane::TutorialStepCompleted(int tutorialStep) {
  std::int64_t start = 0;
  if (GameData* data = GameData::Instance()) {
    start = StampValue(data->TutorialStartTime());
    data->SetTutorialStartTime("");
  }
  // Step 2 stamped at 500 and completed at 530 sends tutorial_2_completed_30.
  SendDesignEvent(fmt::format("tutorial_{0}_completed_{1}", tutorialStep, UnixClock::Now() - start));
  if (engine::Analytics* sdk = engine::Analytics::Current()) sdk->ReportTutorialStepCompleted();
}

void Zolvane::TutorialStepFailed() {
  if (engine::Analytics* sdk = engine::Analytics::Current()) sdk->ReportTutorialStepFailed();
}
