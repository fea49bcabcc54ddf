// Feeds arbitrary text to the input-script reader and plays what it accepts into an input state
// for a few seconds of frames. A refusal always logs its line; an accepted script only holds
// events the format allows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "engine/input/input_state.h"
#include "fuzz_support.h"

namespace {

bool Allowed(const engine::InputScriptEvent& event) {
  using Kind = engine::InputScriptEvent::Kind;
  if (event.atFrame ? event.frame < 1 : (!(event.seconds >= 0) || !std::isfinite(event.seconds))) return false;
  if (!std::isfinite(event.value.x) || !std::isfinite(event.value.y)) return false;
  if (event.kind == Kind::Joystick) return std::abs(event.value.x) <= 1 && std::abs(event.value.y) <= 1;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QuietLog quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto script = engine::ParseInputScript(text, "fuzz.script");
  if (!script) {
    if (!engine::Log::Contains("Input script fuzz.script:")) std::abort();
    return 0;
  }
  for (const auto& event : script->events) {
    if (!Allowed(event)) std::abort();
  }
  engine::InputState state;
  engine::InputScriptPlayer player;
  player.Start(std::move(*script));
  for (int frame = 0; frame < 120 && player.isPlaying(); ++frame) {
    player.Advance(1.0f / 60, state);
    state.BeginFrame();
  }
  return 0;
}
