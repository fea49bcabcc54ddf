#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/input/input_script.h"
#include "engine/input/input_state.h"

namespace engine {

// Feeds a script's events into an input state as their frame or time comes.
class InputScriptPlayer {
 public:
  void Start(InputScript script);
  void Stop();
  bool isPlaying() const { return pending_ > 0; }

  // Counts one more frame of the given length and feeds every event now due, in file order.
  // Call once per frame, before the state's BeginFrame.
  void Advance(float unscaledDeltaTime, InputState& state);

 private:
  static void Apply(const InputScriptEvent& event, InputState& state);

  InputScript script_;
  std::vector<bool> fired_;
  std::size_t pending_ = 0;
  std::size_t firstUnfired_ = 0;
  double seconds_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace engine
