#include "app/sound_capture.h"

#include <cerrno>
#include <cstring>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace blastyard {
std::unique_ptr<SoundCapture> SoundCapture::Start(engine::Engine& engine, engine::AudioSystem& audio,
                                                  const std::filesystem::path& file) {
  const std::filesystem::path eventsFile = file.string() + ".events";
  std::FILE* events = std::fopen(eventsFile.c_str(), "w");
  if (events == nullptr) {
    engine::Log::Error("Blastyard : cannot write {}: {}", eventsFile.string(), std::strerror(errno));
    return nullptr;
  }
  std::fputs("# seconds into the capture\tframe\tlog line\n", events);
  auto capture = std::unique_ptr<SoundCapture>(new SoundCapture(engine, audio, events));
  if (!audio.StartCapture(file)) return nullptr;
  return capture;
}

SoundCapture::SoundCapture(engine::Engine& engine, engine::AudioSystem& audio, std::FILE* events)
    : engine_(engine), audio_(audio), events_(events) {
  engine::Log::AddLineObserver(&SoundCapture::Note, this);
}

SoundCapture::~SoundCapture() {
  engine::Log::RemoveLineObserver(&SoundCapture::Note, this);
  audio_.StopCapture();
  std::fclose(events_);
}

void SoundCapture::Note(void* capture, engine::LogLevel, std::string_view text) {
  auto* self = static_cast<SoundCapture*>(capture);
  const engine::TimeState& time = self->engine_.time();
  // What a frame plays starts where the frame before it ended.
  const double seconds = time.unscaledTime - time.unscaledDeltaTime;
  std::fprintf(self->events_, "%.6f\t%lld\t", seconds, static_cast<long long>(time.frameCount));
  // A tab or a line break inside the line would split its field.
  for (const char c : text) std::fputc(c == '\t' || c == '\n' ? ' ' : c, self->events_);
  std::fputc('\n', self->events_);
}

}  // namespace blastyard
