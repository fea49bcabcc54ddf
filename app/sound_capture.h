#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/log.h"

namespace engine {
class AudioSystem;
class Engine;
}  // namespace engine

namespace blastyard {

// --audio-capture FILE.wav: the master bus into FILE.wav, and every log line of the run into
// FILE.wav.events with the moment of the sound it belongs to ("seconds<TAB>frame<TAB>text", the
// seconds counted in the capture), so a tool or a test can find the blast in the sound.
class SoundCapture {
 public:
  // Nothing (logged) when either file cannot be made.
  static std::unique_ptr<SoundCapture> Start(engine::Engine& engine, engine::AudioSystem& audio,
                                             const std::filesystem::path& file);
  SoundCapture(const SoundCapture&) = delete;
  SoundCapture& operator=(const SoundCapture&) = delete;
  ~SoundCapture();

 private:
  SoundCapture(engine::Engine& engine, engine::AudioSystem& audio, std::FILE* events);
  static void Note(void* capture, engine::LogLevel level, std::string_view text);

  engine::Engine& engine_;
  engine::AudioSystem& audio_;
  std::FILE* events_;
};

}  // namespace blastyard
