// Feeds arbitrary text to the replay reader and plays what it accepts into an input state. A
// refusal always logs its line; an accepted replay keeps its frames in order, within its length,
// and names only plain relative paths (it fills a scratch folder with them).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/input_state.h"
#include "engine/input/replay_file.h"
#include "engine/input/replay_player.h"
#include "fuzz_support.h"

namespace {

class NoHost : public engine::ReplayHost {
 public:
  void SetFocus(bool) override {}
  void SetScreenSize(glm::ivec2 pixels) override {
    if (pixels.x < 1 || pixels.y < 1) std::abort();
  }
};

bool Allowed(const engine::Replay& replay) {
  std::int64_t last = replay.firstFrame;
  for (const engine::ReplayEvent& event : replay.events) {
    if (event.frame < last || event.frame > replay.frameCount) return false;
    if (!std::isfinite(event.value.x) || !std::isfinite(event.value.y) || !(event.step >= 0)) return false;
    last = event.frame;
  }
  for (const auto* files : {&replay.startFiles, &replay.endFiles}) {
    for (const engine::ReplayFileContent& file : *files) {
      const std::string with = "/" + file.path + "/";
      if (file.path.empty() || file.path.front() == '/' || with.find("/../") != std::string::npos ||
          with.find("/./") != std::string::npos || with.find("//") != std::string::npos) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QuietLog quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto replay = engine::ParseReplay(text, "fuzz.replay");
  if (!replay) {
    if (!engine::Log::Contains("Replay fuzz.replay:")) std::abort();
    return 0;
  }
  if (!Allowed(*replay)) std::abort();
  engine::InputState state;
  NoHost host;
  engine::ReplayPlayer player(*replay);
  for (int frame = 0; frame < 240 && !player.finished(); ++frame) {
    if (!(player.FeedFrame(state, host) >= 0)) std::abort();
    state.BeginFrame();
  }
  return 0;
}
