/*
 * Builds each report as one JSON string and passes it to Append, which asks for the log path every
 * time, so a changed data folder applies from the next line. OnFrameStart drives the one-time
 * switch of initialized_ that SendDesignEvent depends on.
 */
#include "engine/platform/analytics.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

std::string Line(std::string_view kind) { return nlohmann::json{{"kind", kind}}.dump(); }

template <class Value>
std::string Line(std::string_view kind, std::string_view field, Value value) {
  // Keys are written in insertion order: Line("level_started", "level", 3) gives
  // {"kind":"level_started","level":3}.
  nlohmann::ordered_json json{{"kind", kind}};
  json[std::string(field)] = value;
  return json.dump();
}

}  // namespace

Analytics* Analytics::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<Analytics>() : nullptr;
}

std::filesystem::path Analytics::LogFile() { return PersistentDataPath() / "analytics.jsonl"; }

void Analytics::AddInitializedListener(Listener listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void Analytics::RemoveInitializedListener(Listener listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void Analytics::OnFrameStart(float unscaledDeltaTime) {
  // The listeners are called once, so one added after that is not called; late code has to ask
  // isInitialized().
  if (initialized_) return;
  elapsed_ += unscaledDeltaTime;
  // With a delay of 0.05 and frames of 0.02, the third frame (0.06) passes.
  if (elapsed_ < initializationDelay_) return;
  // Set before the listeners run, so they can already send design events.
  initialized_ = true;
  Log::Info("Analytics : initialised");
  const std::vector<Listener> listeners = listeners_;  // a listener may unsubscribe itself
  for (Listener listener : listeners) listener();
}

void Analytics::SendDesignEvent(std::string_view name, float value) {
  if (!initialized_) {
    Log::Warning("Analytics : SendDesignEvent : not initialised, dropped {}", name);
    return;
  }
  nlohmann::ordered_json json{{"kind", "design"}, {"name", name}, {"value", value}};
  // By default dump throws on invalid UTF-8; replace puts a substitute character there instead.
  // The first three arguments are the defaults, giving compact output on one line.
  Append(json.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace));
}

void Analytics::ReportLevelStarted(int level) { Append(Line("level_started", "level", level)); }
void Analytics::ReportLevelFailed() { Append(Line("level_failed")); }
void Analytics::ReportLevelCompleted() { Append(Line("level_completed")); }
void Analytics::ReportTutorialStepStarted(int step) { Append(Line("tutorial_step_started", "step", step)); }
void Analytics::ReportTutorialStepFailed() { Append(Line("tutorial_step_failed")); }
void Analytics::ReportTutorialStepCompleted() { Append(Line("tutorial_step_completed")); }

// The result is ignored: a failed write is logged by AppendLine, but the report is lost and the
// caller is not told.
void Analytics::Append(const std::string& line) { AppendLine(LogFile(), line); }

}  // namespace engine
