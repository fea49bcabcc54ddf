#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>

#include "engine/input/input_state.h"
#include "engine/input/replay_file.h"

namespace engine {

// What a replay asks of the run beyond input: focus changes and the screen's size.
class ReplayHost {
 public:
  virtual ~ReplayHost() = default;
  virtual void SetFocus(bool hasFocus) = 0;
  virtual void SetScreenSize(glm::ivec2 pixels) = 0;
};

// Plays a replay's input back frame for frame: each frame gets the lines recorded for it, in
// their order, before it reads its input, and lasts as long as the recorded frame did.
class ReplayPlayer {
 public:
  explicit ReplayPlayer(const Replay& replay);

  // Feeds the next frame's input and returns the frame's length in seconds.
  float FeedFrame(InputState& state, ReplayHost& host);
  // Every recorded frame has been fed.
  bool finished() const { return frame_ >= replay_.frameCount; }
  std::int64_t frame() const { return frame_; }

 private:
  static void Apply(const ReplayEvent& event, InputState& state, ReplayHost& host);

  const Replay& replay_;
  std::size_t next_ = 0;
  std::int64_t frame_ = 0;
  float step_ = 1.0f / 60.0f;
};

}  // namespace engine
