#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Writes 16-bit PCM to a WAV file as it comes; the header's lengths are filled in on Close (a
// file cut short by a crash still holds its samples, with lengths a reader can repair).
class WavWriter {
 public:
  WavWriter() = default;
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;
  ~WavWriter() { Close(); }

  // False (logged) when the file cannot be made.
  bool Open(const std::filesystem::path& file, int sampleRate, int channels);
  void Write(std::span<const std::int16_t> interleaved);
  void Close();
  bool isOpen() const { return file_ != nullptr; }
  std::uint64_t frameCount() const { return frames_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  int sampleRate_ = 0;
  int channels_ = 2;
  std::uint64_t frames_ = 0;
};

struct WavSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved
  std::size_t frameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// Reads a 16-bit PCM WAV file whole; nothing, with the reason in `error`, for anything else.
std::optional<WavSound> ReadWav(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine
